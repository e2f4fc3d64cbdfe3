#pragma once

// The lines of the identity sheets of teachers and guardians: per person a title with the full name, an
// empty line, the section title, then a framed block of label and value lines (the address over as many
// lines as it needs), and empty lines to the end of the page of N lines.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class GenreFicheIdentite : uint8_t { Professeur, Responsable };

inline constexpr int32_t ColonnesFicheIdentite = 18;
// The band's columns in 190ths of the printable width: 5, 4, then 16 columns of 11.
double LargeurColonneFicheIdentite(int32_t colonne, double largeurImprimable);

struct TPersonneFicheIdentite {
    std::string Titre; // civility, names, trimmed
    std::string Civilite, Nom, Prenom, NomJeuneFille;
    std::string Naissance, LieuNaissance, NumeroINSEE; // the teacher's
    std::string EMail, Telephone1, Telephone2, Portable, AutreTelephone;
    bool AvecSMS = false;
    std::vector<std::string> Adresse; // the address split to fit the block's width; one line at least
    std::string CodePostal, Ville, Pays;
};

struct TLigneFicheIdentite {
    uint8_t Type = 0; // 0 empty
    std::array<std::string, ColonnesFicheIdentite> Textes; // column k at k - 1
    bool SMS = false;
    uint32_t LignesAdresse = 0; // on the first label line
    const std::string& Texte(int32_t colonne) const { return Textes[size_t(colonne - 1)]; }
};

// The label lines (drawn regular in a small font): teacher types 3 to 8, guardian types 3 to 7.
bool EstIntituleFicheIdentite(GenreFicheIdentite genre, uint8_t type);
// The height of the frame drawn from the first label line: the address lines and 11.
uint32_t HauteurCadreFicheIdentite(uint32_t lignesAdresse);

// The four address fields trimmed and joined by single spaces, then split at spaces into lines no wider than
// `place` by `largeur`; one line at least (a word wider than the place stands alone on its line).
std::vector<std::string> DecouperAdresseFicheIdentite(const std::array<std::string, 4>& champs,
                                                      const std::function<double(const std::string&)>& largeur,
                                                      double place);

// Every person's sheet on its own pages of N lines; none for N = 0 (the print is refused before).
std::vector<TLigneFicheIdentite> LignesFichesIdentite(uint32_t N, GenreFicheIdentite genre,
                                                      const std::vector<TPersonneFicheIdentite>& personnes);
