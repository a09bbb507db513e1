# Identification text and a first tool without placement; the tool's block
# holds only its end.
ID PART 7
CLF3 HEADER 1 0 50 0 0
CLF3 TOOL 1 1 35 .5 2 999999 3000
CLF3 ENTRY 1 355 0
TEF3 355 13 1 0 0 0 0 0 0
