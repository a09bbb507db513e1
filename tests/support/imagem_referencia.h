// Render tests: a raster surface compared with its reference picture in
// tests/data/esboco (or another folder of tests/data); on failure the actual picture and a difference picture
// are written beside the test. ORVANE_ATUALIZAR_GOLDEN=1 rewrites the
// reference instead.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/widgets/superficie.h"

inline void compararComReferencia(plataforma::SuperficieRaster& superficie, const std::string& nome,
                                  const std::string& pasta = "esboco") {
    const std::string referencia = std::string(ORVANE_TEST_DATA) + "/" + pasta + "/" + nome + ".png";
    const char* atualizar = std::getenv("ORVANE_ATUALIZAR_GOLDEN");
    if (atualizar && std::string(atualizar) == "1") ASSERT_TRUE(superficie.salvarPng(referencia));
    auto esperada = plataforma::SuperficieRaster::carregarPng(referencia);
    ASSERT_TRUE(esperada) << "no reference picture " << referencia;
    ASSERT_EQ(esperada->largura(), superficie.largura());
    ASSERT_EQ(esperada->altura(), superficie.altura());
    plataforma::SuperficieRaster diferenca(superficie.largura(), superficie.altura());
    int diferentes = 0;
    for (int y = 0; y < superficie.altura(); ++y)
        for (int x = 0; x < superficie.largura(); ++x) {
            const int32_t a = superficie.corPixel(x, y), b = esperada->corPixel(x, y);
            int maior = 0;
            for (int canal = 0; canal < 24; canal += 8)
                maior = std::max(maior, std::abs(((a >> canal) & 0xFF) - ((b >> canal) & 0xFF)));
            // A small difference per channel is rasterisation noise.
            if (maior > 24) {
                ++diferentes;
                diferenca.preencherForma(x, y, x + 1, y + 1, false, 0x0000FF);
            }
        }
    diferenca.atualizar();
    const int permitidos = superficie.largura() * superficie.altura() / 500;
    if (diferentes > permitidos) {
        superficie.salvarPng("render_" + nome + "_atual.png");
        diferenca.salvarPng("render_" + nome + "_diferenca.png");
    }
    EXPECT_LE(diferentes, permitidos) << diferentes << " pixels differ from " << referencia;
}
