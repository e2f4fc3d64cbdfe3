/*
 * Splits postal addresses to a given width and lays out one identity sheet per person as typed
 * lines with texts by column. Teachers and guardians follow separate sequences of label and value
 * lines, and the same type number can mean different things in the two, so a type must be read
 * together with its genre. The address is expected already split, and its line count travels on
 * the first label line for the height of the frame.
 */
#include "printing/lists/LignesFichesIdentite.h"

#include "framework/base/Dictionnaire.h"

#include <algorithm>

double LargeurColonneFicheIdentite(int32_t colonne, double largeurImprimable)
{
    // For a printable width of 1900 the unit is 10, giving 50, 40 and sixteen times 110. The total
    // of 1850 leaves 5 units of the 190 unused.
    const double unite = largeurImprimable / 190.0;
    return unite * (colonne == 1 ? 5 : colonne == 2 ? 4 : 11);
}

bool EstIntituleFicheIdentite(GenreFicheIdentite genre, uint8_t type)
{
    // Type 8 is the reason for the genre: it is the last label line of a teacher but the first
    // value line of a guardian. Types 0 to 2 are the blank line and the titles.
    return type >= 3 && type <= (genre == GenreFicheIdentite::Professeur ? 8 : 7);
}

std::vector<std::string> DecouperAdresseFicheIdentite(const std::array<std::string, 4>& champs,
                                                      const std::function<double(const std::string&)>& largeur,
                                                      double place)
{
    // Words of the four fields go into one list, so field boundaries vanish and repeated blanks
    // collapse. Comparing bytes with space and tab is sound in UTF-8, where neither occurs inside
    // a longer sequence.
    std::vector<std::string> mots;
    for (const std::string& champ : champs) {
        size_t i = 0;
        while (i < champ.size()) {
            while (i < champ.size() && (champ[i] == ' ' || champ[i] == '\t'))
                ++i;
            size_t j = i;
            while (j < champ.size() && champ[j] != ' ' && champ[j] != '\t')
                ++j;
            // Nothing is left to take when the field ends in blanks.
            if (j > i)
                mots.push_back(champ.substr(i, j - i));
            i = j;
        }
    }
    std::vector<std::string> lignes;
    std::string ligne;
    for (const std::string& mot : mots) {
        const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
        // Lines are filled greedily. If width were the number of characters and the place 10, "12
        // rue" and "des Lilas" would give "12 rue des" and "Lilas". The first word of a line is
        // accepted unmeasured; otherwise a word that is too wide would push an empty line before
        // it.
        if (ligne.empty() || largeur(essai) <= place) {
            ligne = essai;
        } else {
            lignes.push_back(ligne);
            ligne = mot;
        }
    }
    // Stores the line still being filled, or a single empty line when no word was found, so
    // callers get at least one.
    if (!ligne.empty() || lignes.empty())
        lignes.push_back(ligne);
    return lignes;
}

uint32_t HauteurCadreFicheIdentite(uint32_t lignesAdresse)
{
    // On a teacher's sheet, nine label and value lines precede the address and two follow it,
    // hence 11; three address lines give 14. An address of zero lines counts as one, as in the
    // layout below.
    return std::max<uint32_t>(lignesAdresse, 1) + 11;
}

std::vector<TLigneFicheIdentite> LignesFichesIdentite(uint32_t N, GenreFicheIdentite genre,
                                                      const std::vector<TPersonneFicheIdentite>& personnes)
{
    std::vector<TLigneFicheIdentite> lignes;
    if (N == 0)
        return lignes;
    const auto t = [](const char* cle) { return TraduireCle(cle); };
    for (const TPersonneFicheIdentite& p : personnes) {
        // A missing address becomes one empty line, which keeps a value line under the address
        // label and LignesAdresse at 1 or more.
        const std::vector<std::string> adresse = p.Adresse.empty() ? std::vector<std::string>{std::string()} : p.Adresse;
        // Appends a line and returns a pointer to it, valid only until the next append; the
        // callers use it at once. Columns count from 1 and must stay within 1 to 18, since the
        // index is not checked.
        const auto ligne = [&](uint8_t type, std::initializer_list<std::pair<int32_t, std::string>> textes) {
            TLigneFicheIdentite& l = lignes.emplace_back();
            l.Type = type;
            for (const auto& [colonne, texte] : textes)
                l.Textes[size_t(colonne - 1)] = texte;
            return &l;
        };
        ligne(1, {{1, p.Titre}});
        ligne(0, {});
        ligne(2, {{1, t("FicImpProfesseurFicheIdentCOORDPERSO")}});
        // Value types follow their labels by a fixed shift, 6 for a teacher (3 gives 9, 8 gives
        // 14) and 5 for a guardian (3 gives 8, 7 gives 12). A new label type would shift these
        // numbers and the range in EstIntituleFicheIdentite.
        if (genre == GenreFicheIdentite::Professeur) {
            ligne(3, {{3, t("FicAffInfosProfesseurIdentCiv")}, {12, t("FicAffInfosProfesseurIdentNomJeuneFille")}})
                ->LignesAdresse = uint32_t(adresse.size());
            ligne(9, {{3, p.Civilite}, {12, p.NomJeuneFille}});
            ligne(4, {{3, t("WinConstNom")}, {12, t("WinConstPrenom")}});
            ligne(10, {{3, p.Nom}, {12, p.Prenom}});
            ligne(5, {{3, t("FicAffInfosProfesseurIdentDateNaissance")},
                      {6, t("FicAffInfosProfesseurIdentLieuNaissance")},
                      {12, t("FicImpVSProfesseurFicheIdentNumeroINSEE")}});
            ligne(11, {{3, p.Naissance}, {6, p.LieuNaissance}, {12, p.NumeroINSEE}});
            ligne(6, {{3, t("FicAffInfosProfesseurIdentEmail")},
                      {12, t("FicAffInfosProfesseurIdentTel1")},
                      {15, t("FicAffInfosProfesseurIdentTel2")}});
            ligne(12, {{3, p.EMail}, {12, p.Telephone1}, {15, p.Telephone2}})->SMS = p.AvecSMS;
            ligne(7, {{3, t("FicImpVSProfesseurFicheIdentAdresse")}});
            // Each address line repeats type 13, so the number of these lines must match the
            // LignesAdresse set above.
            for (const std::string& a : adresse)
                ligne(13, {{3, a}});
            ligne(8, {{3, t("FicAffInfosProfesseurIdentCP")},
                      {6, t("FicAffInfosProfesseurIdentVille")},
                      {12, t("FicAffInfosProfesseurIdentPays")}});
            ligne(14, {{3, p.CodePostal}, {6, p.Ville}, {12, p.Pays}});
        } else {
            ligne(3, {{3, t("FicAffInfosEleveRespCivilite")}, {5, t("WinConstNom")}, {12, t("FicAffInfosEleveRespPrenoms")}})
                ->LignesAdresse = uint32_t(adresse.size());
            ligne(8, {{3, p.Civilite}, {5, p.Nom}, {12, p.Prenom}});
            ligne(4, {{3, t("FicAffInfosEleveRespEmail")}});
            ligne(9, {{3, p.EMail}});
            ligne(5, {{3, t("FicAffInfosEleveRespTel")},
                      {6, t("FicAffInfosEleveRespTelPortable")},
                      {10, t("FicAffInfosEleveRespAutreTelephone")}});
            ligne(10, {{3, p.Telephone1}, {6, p.Portable}, {10, p.AutreTelephone}})->SMS = p.AvecSMS;
            ligne(6, {{3, t("FicAffInfosEleveRespAdresse")}});
            for (const std::string& a : adresse)
                ligne(11, {{3, a}});
            ligne(7, {{3, t("FicAffInfosEleveRespCodePostal")},
                      {6, t("FicAffInfosEleveRespVille")},
                      {12, t("FicAffInfosEleveRespPays")}});
            ligne(12, {{3, p.CodePostal}, {6, p.Ville}, {12, p.Pays}});
        }
        // A teacher with three address lines takes 17 lines, so N = 50 adds 33 blank ones. The
        // next person then starts on a new page.
        while (lignes.size() % N != 0)
            lignes.emplace_back();
    }
    return lignes;
}
