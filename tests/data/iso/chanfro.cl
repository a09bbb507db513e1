# A bevel cut (30 degrees to the right) on 10 mm: the entry point, a line
# along X, a left turn and a line along Y. At the corner the head cuts on by
# tan 30 x 10, stops, comes back turned and starts again. The last line keeps
# the head of the one before (flag G): its own bevel is not written.
CLF3 HEADER 1 0 10 0 0
CLF3 TOOL 1 1 35 1.5 2 999999 2000
CLF3 ENTRY 1 355 0
TEF3 355 1 1 0 1.1 0 999999 1 4
TEF3 356 13 1 0 0 0 0 0 0
PRF3 1 POINT 0 0 num=9 bevel=-30 flags=1 z=0,-10
PRF3 2 LINE 0 0 100 0 bevel=-30 flags=1 z=0,-10
PRF3 3 LINE 100 0 100 100 bevel=-30 flags=1 z=0,-10
PRF3 4 LINE 100 100 100 150 bevel=-10 flags=1 z=0,-10 head=G
