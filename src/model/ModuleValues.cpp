/*
 * Storage for the shared layout values, all zero or false until first written.
 */
#include "model/ModuleValues.h"

RECT g_rectPlage;
int g_nLargeurJour = 0;
int g_nLargeurMarge = 0;
int g_nNbJoursVisibles = 0;
BOOL g_bDeplacementY = FALSE;
int g_nHauteurItem = 0;
int g_nHauteurEntete = 0;
bool g_bCreation = false;
int g_nXCreation = 0;
