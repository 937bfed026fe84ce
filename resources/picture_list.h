#pragma once
// Every picture the program shows, with the size of the canvas that shows
// it: the generator draws exactly these, the resources embed what it draws,
// and resources/pictures.h declares one getter for each.
//
//   X(name, width, height)

#define NINQ_PICTURES(X)      \
    X(Logo10, 354, 74)        \
    X(anhydrous0, 472, 416)   \
    X(bestfit1, 394, 315)     \
    X(fields2, 252, 226)      \
    X(oaks1, 394, 336)        \
    X(Ste1y, 350, 396)        \
    X(Ste2y, 350, 468)        \
    X(Fig9x, 400, 289)        \
    X(Ste4y, 379, 468)        \
    X(Ste3y, 394, 400)        \
    X(Fig2LAST, 400, 355)     \
    X(Fig4LAST, 300, 355)     \
    X(Fig10LAST, 650, 187)
