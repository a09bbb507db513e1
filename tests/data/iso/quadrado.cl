# A square behind a lead-in: the pierce point, the lead line and four sides.
# Only the lead-in's first record lacks the profile number; a last line of
# no length keeps its block; the element before the last switches M09.
CLF3 HEADER 1 0 6 0 0
CLF3 TOOL 1 1 35 1 2 999999 2500
CLF3 ENTRY 1 355 0
TEF3 355 1 1 0 1.1 0 999999 1 7
TEF3 356 13 1 0 0 0 0 0 0
PRF3 1 POINT 0 -5
PRF3 2 LINE 0 -5 0 0
PRF3 3 LINE 0 0 10 0 num=5
PRF3 4 LINE 10 0 10 10
PRF3 5 LINE 10 10 0 10
PRF3 6 LINE 0 10 0 0
PRF3 7 LINE 0 0 0 0
