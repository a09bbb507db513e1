# One contour of two lines cut with compensation D1: unmirrored with a
# positive and a negative side, then mirrored in X, in Y and in both.
CLF3 HEADER 1 0 3 0 0
CLF3 TOOL 1 1 5 1 2 999999 500
CLF3 ENTRY 1 355 0
CLF3 ENTRY 1 357 0
CLF3 ENTRY 1 355 1
CLF3 ENTRY 1 357 2
CLF3 ENTRY 1 355 3
TEF3 355 1 1 0 1.1 0 1 1 2
TEF3 356 13 1 0 0 0 0 0 0
TEF3 357 1 1 0 -1.1 0 1 1 2
TEF3 358 13 1 0 0 0 0 0 0
PRF3 1 LINE 0 0 10 0 num=7
PRF3 2 LINE 10 0 10 10
