#pragma once

#include <cstdint>

class QCursor;

// The program's 28 mouse cursors, numbered 1 to 28. A cursor is read from its picture when the program ships
// one ("<name>.png" in the pictures), with its hot spot; the others take the Qt shape that fits.
constexpr int32_t NombreCurseursProgramme = 28;

// Loads the cursors on the first call; every call counts one more user.
void ChargerCurseurs();
// One user less; the cursors stay loaded.
void LibererCurseurs();
int32_t UtilisateursCurseurs();

// The cursor of that number once loaded; none otherwise.
const QCursor* CurseurProgramme(int32_t numero);
// Its resource name ("CurseurDoubleClic" ...); empty outside 1..28.
const char* NomCurseur(int32_t numero);
