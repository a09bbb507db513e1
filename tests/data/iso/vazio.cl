# No tool, no identification: the CL files of a program without cuts.
