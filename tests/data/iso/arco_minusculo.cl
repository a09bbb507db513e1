# The kerf path of a slot 3.002 wide cut with a kerf of 3: two lines 0.002
# apart joined by half circles of radius 0.001, which a controller reads as
# no radius at all: each is written as a line between its ends. An arc of
# radius 0.002 is an arc, and so is the half circle of radius 2 after it;
# an arc of radius 5 whose ends lie 0.0008 apart is a line.
CLF3 HEADER 1 0 6 0 0
CLF3 TOOL 1 1 35 3 2 999999 2500
CLF3 ENTRY 1 355 0
TEF3 355 1 1 0 1.1 0 999999 1 8
TEF3 356 13 1 0 0 0 0 0 0
PRF3 1 POINT 50 29.999 num=4
PRF3 2 LINE 50 29.999 63.5 29.999
PRF3 3 ARC 63.5 30 0.001 -90 90
PRF3 4 LINE 63.5 30.001 50 30.001
PRF3 5 ARC 50 30 0.001 90 270
PRF3 6 ARC 50 30.001 0.002 -90 90
PRF3 7 ARC 50 32.003 2 -90 90
PRF3 8 ARC 50 39.003 -5 270 269.99083
