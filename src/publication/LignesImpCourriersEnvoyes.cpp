/*
 * Turns the archive list of letters and the list of SMS into rows of plain text ready to print,
 * with long texts cut to a fixed number of characters. The letters are read record by record from
 * the table ListeArchiveCourrier gives, which must have been built beforehand; the SMS come from
 * the object passed in. The genre (0 teachers, 1 guardians, 2 students) and the level decide the
 * columns, titles and order, so one print must use the same values throughout.
 */
#include "publication/LignesImpCourriersEnvoyes.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "publication/InfosAffichageSMSEnvoyes.h"
#include "publication/ListeArchiveCourrier.h"
#include "publication/WinAffSMSType.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinLettreType.h"

namespace lignes_imp_courriers_envoyes {
namespace {

std::string Lu(const TLigneArchiveCourrier* l, size_t decalage, uint16_t largeur)
{
    return cadre::LireTexte(l, uint16_t(decalage), largeur);
}

std::string Cout(double cout) { return Format("%.3f", {cout}); }

} // namespace
} // namespace lignes_imp_courriers_envoyes
namespace lice = lignes_imp_courriers_envoyes;

std::vector<uint8_t> ColonnesImpArchiveCourrier(uint8_t genre, uint8_t niveau)
{
    namespace C = ColonneImpArchive;
    std::vector<uint8_t> colonnes;
    if (genre == 2)
        colonnes.push_back(C::Classe);
    // Genre 2 at a level gets all six columns, 0 to 5; genre 0 gets 1 to 4 at every level.
    colonnes.insert(colonnes.end(), {C::Nom, C::Date, C::Modele, C::Categorie});
    if (genre == 2 && niveau != 0)
        colonnes.push_back(C::Cumul);
    return colonnes;
}

const char* TitreColonneImpArchive(uint8_t colonne, uint8_t genre)
{
    // Indexed by column number; the slot of Nom is empty because its title depends on the genre,
    // handled just below.
    static constexpr std::array<const char*, 6> titres = {
        "FicAffArchiveCourrierClasse", "",
        "FicAffArchiveCourrierDate",  "FicAffArchiveCourrierNomModele",
        "FicAffArchiveCourrierCategorie", "FicAffArchiveCourrierCumul"};
    if (colonne == ColonneImpArchive::Nom)
        return genre == 0 ? "WinConstProfesseurs" : genre == 1 ? "FicAffArchiveCourrierResponsables" : "FicAffArchiveCourrierEleve";
    return colonne < titres.size() ? titres[colonne] : "";
}

std::vector<TLigneImpArchiveCourrier> LignesImpArchiveCourrier(uint8_t genre, uint8_t niveau, uint32_t parPage)
{
    std::vector<TLigneImpArchiveCourrier> lignes;
    TLigneArchiveCourrier* t = ListeArchiveCourrier();
    if (t == nullptr)
        return lignes;
    // The rows shown come first in both orders.
    for (uint32_t n : cadre::NumerosDansIndex(t, niveau != 0 ? IndexArchiveCourrier::Affichage : IndexArchiveCourrier::TriAffiche)) {
        // Loads row n into t itself, so the fields read below are that row's until the next turn.
        XiLireArticle(t, n);
        if (!t->Visible)
            break;
        TLigneImpArchiveCourrier r;
        r.TypeLigne = t->TypeLigne;
        std::string nom = lice::Lu(t, offsetof(TLigneArchiveCourrier, Nom), 256);
        const std::string prenom = lice::Lu(t, offsetof(TLigneArchiveCourrier, Prenom), 256);
        if (!prenom.empty())
            nom += " " + prenom;
        r.NomPrenom = PremiersCaracteres(nom, 50);
        // Class and person rows carry a zeroed date and category, so both cells stay empty for
        // them.
        if (t->EstLettre) {
            r.DateEnvoi = PremiersCaracteres(DateToStr(t->Date), 10);
            r.CategorieLettre = PremiersCaracteres(NomCategorieLettreType(t->Categorie), 50);
        }
        // Also true of class and person rows, whose LettreType is 0; TypeLigne tells them from
        // letters.
        r.SansLettreType = t->LettreType == 0;
        r.NomModele = lice::Lu(t, offsetof(TLigneArchiveCourrier, LibelleLettreType), 41);
        if (genre == 2) {
            r.Classe = lice::Lu(t, offsetof(TLigneArchiveCourrier, Classe), 17);
            r.Cumul = std::to_string(t->NombreCourriers);
        }
        lignes.push_back(std::move(r));
        // Counted after the row is added: with 20 rows a page, rows 20 and 40 close one. The test
        // of 0 comes first to avoid dividing by it.
        lignes.back().FinDePage = parPage != 0 && lignes.size() % parPage == 0;
    }
    if (!lignes.empty())
        lignes.back().FinDePage = true;
    return lignes;
}

std::string EnteteImpArchiveCourrier(uint8_t genre)
{
    return TraduireCle("FicImpArchiveCourrierEnTete") + " " +
           TraduireCle(genre == 0 ? "WinWebProfesseurs" : genre == 1 ? "WinConstResponsablesMin" : "WinConstElevesMin");
}

std::vector<TLigneImpSMSEnvoye> LignesImpSMSEnvoyes(const TInfosAffichageSMSEnvoyes& infos)
{
    std::vector<TLigneImpSMSEnvoye> lignes;
    for (uint32_t p = 1; p <= infos.NombreLignesAffichees(); ++p) {
        const TLigneSMSEnvoye& l = *infos.Ligne(p);
        TLigneImpSMSEnvoye r;
        r.Niveau = l.Niveau;
        r.Date = infos.TexteDate(l);
        // An SMS without a class prints an empty cell, while a total of students without a class
        // prints a label.
        if (!l.EstTotal())
            r.Classe = l.Classe;
        else if (l.GenreDestinataire != GenreDestinataire::Eleve)
            r.Classe = TitreGenreDestinataire(l.GenreDestinataire);
        else
            r.Classe = l.Classe.empty() ? TraduireCle("WinAffSMSEnvoyesSansClasse") : l.Classe;
        r.Classe = PremiersCaracteres(r.Classe, 50);
        r.Destinataire = PremiersCaracteres(l.NomDestinataire, 50);
        r.Type = PremiersCaracteres(l.LibelleType, 50);
        r.Telephone = PremiersCaracteres(l.Telephone, 12);
        r.Etat = PremiersCaracteres(l.Etat, 20);
        if (l.EstTotal())
            r.Nombre = std::to_string(l.Nombre);
        r.Cout = lice::Cout(l.Cout);
        lignes.push_back(std::move(r));
    }
    // The total comes from CoutTotal and not from adding the rows, where an SMS and the totals
    // above it would count the same cost several times. It is added even with no row shown, so the
    // result is never empty.
    TLigneImpSMSEnvoye total;
    total.Total = true;
    total.Niveau = 0;
    total.Cout = lice::Cout(infos.CoutTotal);
    lignes.push_back(std::move(total));
    return lignes;
}

std::string PeriodeImpCourriersEnvoyes(const std::string& textePeriode, double debut, double fin)
{
    const std::string periode = !textePeriode.empty() ? textePeriode
                                                      : TraduireCle("WinConstDu") + " " + DateToStr(debut) + " " +
                                                            TraduireCle("WinConstAu") + " " + DateToStr(fin);
    // The label goes before either form, so textePeriode must come without it.
    return TraduireCle("WinConstPeriode") + " : " + periode;
}
