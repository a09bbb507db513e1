# Word records: the block number set to 100, block skip on for one block,
# a switching M word.
CLF3 HEADER 1 0 1 0 0
CLF3 TOOL 1 1 65 .1 2 999999 6000
CLF3 ENTRY 1 355 0
TEF3 355 8 1 5 100 0 0 0 0
TEF3 356 4 1 0 5 5 999999 999999 999999
TEF3 357 154 1 0 0 0 0 0 0
TEF3 358 8 1 4 1 0 0 0 0
TEF3 359 8 1 2 7 0 0 0 0
TEF3 360 8 1 4 0 0 0 0 0
TEF3 361 13 1 0 0 0 0 0 0
