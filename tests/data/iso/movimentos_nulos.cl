# Moves the written digits cannot show: a second rapid to where the first
# left the tool; a first line shorter than the last digit, which keeps its
# block (where the tool stands, with the words waiting for it), and the next,
# whose length adds up to one digit; a sliver of an arc whose ends write as
# one point (not a full circle), which writes nothing; a full circle; a line
# of no length before the last, which keeps its block and its M09. Then a
# contour of points alone, which moves nothing: the move after it does not
# switch the cut on.
CLF3 HEADER 1 0 6 0 0
CLF3 TOOL 1 1 35 1 2 999999 2500
CLF3 ENTRY 1 355 0
TEF3 355 4 1 -1 20 25 999999 999999 999999
TEF3 356 4 1 -1 20.000004 25 999999 999999 999999
TEF3 357 154 1 0 0 0 0 0 0
TEF3 358 1 1 0 1.1 0 999999 1 8
TEF3 359 1 1 0 1.1 0 999999 9 10
TEF3 360 4 1 999999 60 60 999999 999999 999999
TEF3 361 154 1 0 0 0 0 0 0
TEF3 362 13 1 0 0 0 0 0 0
PRF3 1 POINT 20 25
PRF3 2 LINE 20 25 20.000004 25 num=9
PRF3 3 LINE 20.000004 25 20.000008 25
PRF3 4 LINE 20.000008 25 30 25
PRF3 5 ARC 30 30 5 -90 -89.99999
PRF3 6 ARC 30 30 5 -90 270
PRF3 7 LINE 30 25 30 25
PRF3 8 LINE 30 25 20 25
PRF3 9 POINT 20 25 num=11
PRF3 10 POINT 40 25
