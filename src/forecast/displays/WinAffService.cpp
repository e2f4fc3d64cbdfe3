/*
 * Turns the current service line into what a list shows: cell texts, fonts, colours, images and
 * totals, and opens or closes the lines under a heading. Nearly all the text functions take no
 * argument: they read the line that NumeroLigneServiceCourante() designates, so a caller must set
 * that number first, as the row model does. GenreDeLigne sorts lines into four levels, and that
 * level decides which columns have text and how they are coloured. One column table links each key
 * to its text function and serves both the teacher display and the class display. Record numbers
 * belong to the line's own base, so functions that read records switch to that base for the length
 * of the call.
 */
#include "forecast/displays/WinAffService.h"
#include "model/courses/LectureCours.h"

#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinServi.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/files/VclXFile.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace AffService {

namespace aff_service {

// The display mode decides how a line's ranks are read: RangSecondaire points into Professeurs
// when this is true and into Ressources when it is false, while the Ressources list of the line
// points into the other dictionary.
bool Professeurs() { return ReglagesServices().Affichage == AffichageServices::Professeur; }

std::string Duree(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }
// Zero and negative durations give an empty cell, so columns that must show a 0 or a negative
// value call Duree directly.
std::string SiPositive(double jours) { return jours > 0 ? Duree(jours) : std::string(); }


// Rank 0 stands for a line without a discipline and gives null; callers also test the result for a
// nonzero rank.
const TEntreeDiscipline* Discipline(const TLigneService& l)
{
    return l.RangDiscipline == 0 ? nullptr : DictionnairesServices().Disciplines.ArticleDeRang(l.RangDiscipline);
}

// The name of a resource of a genre in the line's base.
std::string NomRessource(uint8_t genre, uint32_t ressource)
{
    // The number is looked up in whichever base is current, so the caller has to switch to the
    // line's base first. Any genre other than the four named here is treated as a room.
    switch (genre) {
    case GenreRessource::Professeur:
        return NomCompletProfesseur(ressource, 2);
    case GenreRessource::Groupe:
        return groupes::NomGroupe(ressource);
    case GenreRessource::Classe:
        return NomClasse(ressource);
    case GenreRessource::Partie:
        return NomPartie(ressource, 0);
    default:
        return NomSalle(ressource);
    }
}

// The separator goes in only when there is already text: "A" then "B" with ", " gives "A, B", with
// nothing at either end.
void Joindre(std::string& texte, const std::string& element, const char* separateur)
{
    if (!texte.empty())
        texte += separateur;
    texte += element;
}

// The base of the current file of the main window.
int32_t BaseDuFichierCourant()
{
    // A negative index means no current file was found, and the current base is used instead.
    const int32_t i = FichiersOuverts().IndiceFichierCourant();
    return i >= 0 ? i : NumeroBaseCourante;
}

} // namespace aff_service
namespace as = aff_service;

// Single shared settings object, returned by reference so that a change is seen by the next call.
// The weighting column and the list of columns depend on it.
TReglagesAffService& ReglagesAffService()
{
    static TReglagesAffService r;
    return r;
}

// The level comes from the first empty field, tested from the outside in, so the order of the
// tests matters. Ranks 3 and 0 for RangSecondaire and RangMatiere give Ressource; 3 and 5 give
// Matiere when Cours is 0 and Detail when it is not.
GenreLigneService GenreDeLigne(const TLigneService& l)
{
    if (l.RangSecondaire == 0)
        return GenreLigneService::Discipline;
    if (l.RangMatiere == 0)
        return GenreLigneService::Ressource;
    if (l.Cours == 0)
        return GenreLigneService::Matiere;
    return GenreLigneService::Detail;
}

// A missing entry and an entry with an empty code both show the translated "no discipline" text.
// The limit of 24 covers code, space and label together: a code of 5 characters leaves 18 for the
// label.
std::string TexteDisciplineLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return {};
    const TEntreeDiscipline* d = as::Discipline(*l);
    if (d == nullptr || d->Code.empty())
        return TraduireCle("FicServiSansDiscipline");
    return PremiersCaracteres(d->Code + " " + d->Libelle, 24);
}

// In the class display a line for a part still gives the name of its class; the part's own name
// comes from TextePartieDeClasseLigne.
std::string TexteRessourcePrincipaleLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr || GenreDeLigne(*l) == GenreLigneService::Discipline)
        return {};
    const TDictionnairesServices& d = DictionnairesServices();
    if (!as::Professeurs()) {
        const TEntreeRessource* r = d.Ressources.ArticleDeRang(l->RangSecondaire);
        return r != nullptr ? r->NomClasse : std::string();
    }
    const TEntreeProfesseur* p = d.Professeurs.ArticleDeRang(l->RangSecondaire);
    return p != nullptr ? p->Nom : std::string();
}

// Writes to texte only when the line's resource is a part of a class; otherwise the caller's
// string stays as it was, so it should come in holding the wanted default.
void TextePartieDeClasseLigne(std::string& texte)
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return;
    const TEntreeRessource* r = DictionnairesServices().Ressources.ArticleDeRang(l->RangSecondaire);
    if (r != nullptr && r->Genre == GenreRessource::Partie)
        texte = r->Nom;
}

// Lists the other side of the teaching: teachers in the class display, classes, parts or groups in
// the teacher display. Ranks that have no entry are skipped, and lines above the subject level
// stay empty.
std::string TexteRessourcesLigne()
{
    const TLigneService* l = LigneServiceCourante();
    std::string texte;
    if (l == nullptr || l->Ressources.empty() || l->RangMatiere == 0 || l->RangSecondaire == 0)
        return texte;
    const TDictionnairesServices& d = DictionnairesServices();
    for (uint32_t rang : l->Ressources) {
        if (!as::Professeurs()) {
            if (const TEntreeProfesseur* p = d.Professeurs.ArticleDeRang(rang))
                as::Joindre(texte, p->Nom, ", ");
        } else if (const TEntreeRessource* r = d.Ressources.ArticleDeRang(rang)) {
            as::Joindre(texte, r->Nom, ",");
        }
    }
    return texte;
}

// The index in CoursAvec is itself the resource genre, which is why the loop counter is passed on
// to NomRessource. Names follow genre order, then the order within each genre.
std::string TexteCoursAvecLigne()
{
    const TLigneService* l = LigneServiceCourante();
    std::string texte;
    if (l == nullptr || GenreDeLigne(*l) != GenreLigneService::Detail)
        return texte;
    // The resource numbers are records of the line's base, not of the base open at the moment of
    // the call.
    BaseCouranteGuard garde(l->Base);
    for (uint8_t genre = 0; genre < l->CoursAvec.size(); ++genre)
        for (uint32_t r : l->CoursAvec[genre])
            as::Joindre(texte, as::NomRessource(genre, r), ", ");
    return texte;
}

std::string TexteMatiereLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr || l->RangMatiere == 0 || l->RangSecondaire == 0)
        return {};
    const TEntreeMatiere* m = DictionnairesServices().Matieres.ArticleDeRang(l->RangMatiere);
    return m != nullptr ? m->Libelle : std::string();
}

std::string TexteModaliteLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr || l->RangMatiere == 0 || l->RangSecondaire == 0 || l->Modalite == 0)
        return {};
    BaseCouranteGuard garde(l->Base);
    return CodeModalite(l->Modalite);
}

// Gives either a fraction or a plain week count. With an alternation whose numerator is 2 and a
// NombreSemaines of 4 the text is "2/4"; with no alternation, or a numerator of 0, it is the
// number of weeks found on the course's relation with the line's resource.
std::string TexteAlternanceLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr || GenreDeLigne(*l) != GenreLigneService::Detail)
        return {};
    BaseCouranteGuard garde(l->Base);
    if (l->Alternance != 0) {
        if (const uint32_t n = NumerateurAlternance(l->Alternance); n != 0)
            return std::to_string(n) + "/" + std::to_string(InfosBase().NombreSemaines);
    }
    // The weeks the course runs for the line's resource.
    uint8_t genre = GenreRessource::Professeur;
    // Stays 0 when the dictionary has no entry for the line, and the function then returns an
    // empty text instead of searching for resource 0.
    uint32_t ressource = 0;
    const TDictionnairesServices& d = DictionnairesServices();
    // Article takes the identifier stored in the line, unlike ArticleDeRang, which takes a rank;
    // the two kinds of number must not be swapped.
    if (as::Professeurs()) {
        if (const TEntreeProfesseur* p = d.Professeurs.Article(l->Ressource))
            ressource = p->Professeur;
    } else if (const TEntreeRessource* r = d.Ressources.Article(l->Classe)) {
        genre = r->Genre;
        ressource = r->Ressource;
    }
    void* relations = cadre::Handle(TableRelationCoursRessource);
    if (relations == nullptr || ressource == 0)
        return {};
    // The search below moves the table's current record, so the guard has to be in place before
    // it. The week count then reads the relation on which the search stopped, so nothing may move
    // the table between the two calls.
    XiPositionGuard gardeRelations(relations);
    if (!ChercherRelationRessourceDuCours(l->Cours, genre, ressource))
        return {};
    return std::to_string(NombreSemainesRelationCourante(InfosBase().SemainesAnnee));
}

std::string TexteDureeLigne()
{
    const TLigneService* l = LigneServiceCourante();
    return l != nullptr ? as::SiPositive(l->Duree) : std::string();
}

std::string TexteDureePondereeLigne()
{
    const TLigneService* l = LigneServiceCourante();
    return l != nullptr ? as::SiPositive(l->DureePonderee) : std::string();
}

std::string TexteDureeComplementaireLigne()
{
    const TLigneService* l = LigneServiceCourante();
    return l != nullptr ? as::SiPositive(l->DureeComplementaire) : std::string();
}

// The column has two contents. With a nonzero choice it shows the weighting's label, on detail
// lines of the teacher display only; with 0 it shows Ecart at every level, negative values
// included, and leaves only an exact 0 blank.
std::string TextePonderationLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return {};
    if (ReglagesAffService().ChoixAffichagePonderation != 0) {
        if (!as::Professeurs() || GenreDeLigne(*l) != GenreLigneService::Detail || l->Ponderation == 0)
            return {};
        BaseCouranteGuard garde(l->Base);
        return LibellePonderation(l->Ponderation);
    }
    return l->Ecart != 0 ? as::Duree(l->Ecart) : std::string();
}

// The value is shown on discipline and resource lines only; subject and detail lines stay blank.
std::string TexteQuotiteLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return {};
    const GenreLigneService g = GenreDeLigne(*l);
    return g == GenreLigneService::Discipline || g == GenreLigneService::Ressource ? as::SiPositive(l->Quotite)
                                                                                    : std::string();
}

// A discipline line shows its figure even when it is 0 or negative, whereas a resource line is
// blank unless the figure is positive.
std::string TexteApportLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return {};
    const GenreLigneService g = GenreDeLigne(*l);
    if (g == GenreLigneService::Discipline)
        return as::Duree(l->Apport);
    return g == GenreLigneService::Ressource ? as::SiPositive(l->Apport) : std::string();
}

std::string TexteHeuresEnPlusLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return {};
    const GenreLigneService g = GenreDeLigne(*l);
    if ((g == GenreLigneService::Discipline || g == GenreLigneService::Ressource) && l->HeuresEnPlus > 0)
        return "+" + as::Duree(l->HeuresEnPlus);
    return {};
}

// A discipline line uses the stored figure; a resource line works its own out from the other
// fields. Both show negative results only.
std::string TexteHeuresEnMoinsLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return {};
    switch (GenreDeLigne(*l)) {
    case GenreLigneService::Discipline:
        return l->HeuresEnMoins < 0 ? as::Duree(l->HeuresEnMoins) : std::string();
    case GenreLigneService::Ressource: {
        // Weighted duration against what remains due once Apport is taken off: 0.5 - (0.75 -
        // 0.125) = -0.125 is shown, while 0.75 - (0.75 - 0.125) = 0.125 leaves the cell blank.
        const double ecart = l->DureePonderee - (l->Quotite - l->Apport);
        return ecart < 0 ? as::Duree(ecart) : std::string();
    }
    default:
        return {};
    }
}

// Only disciplines with a nonzero rank have needs; the line that gathers what has no discipline
// stays blank.
std::string TexteBesoinsLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr || GenreDeLigne(*l) != GenreLigneService::Discipline || l->RangDiscipline == 0)
        return {};
    return as::SiPositive(l->Quotite + l->HeuresEnPlus);
}

// Goes from the line's discipline identifier to its dictionary entry, then to the table record
// bearing that code. If either step fails the result is 0 and Apport is not counted.
double BesoinsTRMDLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return 0;
    double besoins = 0;
    const TEntreeDiscipline* e = DictionnairesServices().Disciplines.Article(l->Discipline);
    void* h = cadre::Handle(TableDiscipline);
    if (e != nullptr && h != nullptr) {
        // The search by name changes the current record of the discipline table; the guard keeps
        // that from reaching the caller.
        XiPositionGuard garde(h);
        if (ChercherDisciplineParNom(e->Code)) {
            // The nameless discipline is the placeholder record itself, wherever it stands in the table.
            const uint32_t discipline = EstDisciplineSansNomCourante() ? DisciplineSansNom() : XiNumeroCourant(h);
            besoins += BesoinsTRMDDiscipline(discipline);
            besoins += l->Apport;
        }
    }
    return besoins;
}

std::string TexteBesoinsTRMDLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr || GenreDeLigne(*l) != GenreLigneService::Discipline || l->RangDiscipline == 0)
        return {};
    return as::SiPositive(BesoinsTRMDLigne());
}

// The totals come from TotauxServices and do not depend on the current line.
std::string TexteTotalDuree() { return as::SiPositive(TotauxServices().Duree); }
std::string TexteTotalDureeComplementaire() { return as::SiPositive(TotauxServices().DureeComplementaire); }
std::string TexteTotalQuotite() { return as::SiPositive(TotauxServices().Quotite); }
std::string TexteTotalApport() { return as::SiPositive(TotauxServices().Apport); }
std::string TexteTotalEcart() { return as::SiPositive(TotauxServices().Ecart); }
std::string TexteTotalHeuresEnPlus() { return as::SiPositive(TotauxServices().HeuresEnPlus); }
// The sign test is the reverse of the other totals: only a negative sum has text.
std::string TexteTotalHeuresEnMoins()
{
    const double d = TotauxServices().HeuresEnMoins;
    return d < 0 ? as::Duree(d) : std::string();
}
// Has no sign test, so a sum of 0 or below is shown as well.
std::string TexteTotalEcartEtDuree() { return as::Duree(TotauxServices().Ecart + TotauxServices().Duree); }

namespace aff_service {

// Adds the needs of the visible discipline lines, leaving out part lines and lines without a
// discipline. BesoinsTRMDLigne reads the current line, so the sum relies on the loop making each
// line current in turn. Raw values are added: a negative need lowers the total although its own
// cell is blank.
double SommeBesoins(bool trmd)
{
    double somme = 0;
    PourChaqueLigneService([&] {
        const TLigneService* l = LigneServiceCourante();
        if (l->Visible && !l->LigneDePartie && GenreDeLigne(*l) == GenreLigneService::Discipline && l->RangDiscipline != 0)
            somme += trmd ? BesoinsTRMDLigne() : l->Quotite + l->HeuresEnPlus;
        return 0;
    });
    return somme;
}

} // namespace aff_service

std::string TexteTotalBesoins() { return as::Duree(as::SommeBesoins(false)); }
std::string TexteTotalBesoinsTRMD() { return as::Duree(as::SommeBesoins(true)); }

// Heading lines, which carry no course, are bold. A detail line is italic when its course belongs
// to a base other than that of the current file.
uint8_t StylePoliceLigne()
{
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr)
        return StylePolice::Normal;
    if (l->Cours == 0)
        return StylePolice::Gras;
    return l->Base != as::BaseDuFichierCourant() ? StylePolice::Italique : StylePolice::Normal;
}

// The depth of the column is compared with the level of the line, so that only the columns from
// the line's own level onwards take its colour. On a subject line, a column of depth 2 gets jeu[1]
// and one of depth 3 gets jeu[2]. A selected cell keeps the colour passed in.
uint32_t CouleurFondCellule(const TJeuCouleursService& jeu, bool selectionne, int32_t profondeur, uint32_t courante)
{
    const TLigneService* l = LigneServiceCourante();
    if (selectionne || l == nullptr)
        return courante;
    switch (GenreDeLigne(*l)) {
    case GenreLigneService::Discipline:
        return jeu[5];
    case GenreLigneService::Ressource:
        return profondeur >= 2 ? jeu[4] : jeu[1];
    case GenreLigneService::Matiere:
        return profondeur >= 3 ? jeu[2] : jeu[1];
    default:
        return jeu[1];
    }
}

// Follows the same depth rule as the background: text that repeats a higher level gets jeu[3], the
// line's own text is black. On a detail line the subject name (depth 3) takes jeu[3] and the
// duration (depth 4) is black.
uint32_t CouleurPoliceCellule(const TJeuCouleursService& jeu, bool selectionne, int32_t profondeur, uint32_t courante)
{
    constexpr uint32_t Blanc = 0xFFFFFF, Noir = 0;
    const TLigneService* l = LigneServiceCourante();
    if (selectionne || l == nullptr)
        return courante;
    switch (GenreDeLigne(*l)) {
    case GenreLigneService::Discipline:
        return Blanc;
    case GenreLigneService::Ressource:
        return profondeur >= 2 ? Noir : jeu[3];
    case GenreLigneService::Matiere:
        return profondeur >= 3 ? Noir : jeu[3];
    default:
        return profondeur >= 4 ? Noir : jeu[3];
    }
}

namespace aff_service {

// One column of the list. Cle identifies it and also serves to fetch its titles; Texte reads the
// current line; the two flags tell which display includes it.
struct TDefinitionColonne {
    const char* Cle;
    // Level from which the column belongs to a line: 1 discipline, 2 resource, 3 subject, 4
    // detail. The colour functions compare it with the line's level.
    int32_t Profondeur;
    uint8_t Alignement;
    std::string (*Texte)();
    bool Professeur, Classe;
};

// Adapts the output parameter of TextePartieDeClasseLigne to the signature the table needs; the
// fresh string makes lines that are not parts come out empty.
std::string TextePartie()
{
    std::string t;
    TextePartieDeClasseLigne(t);
    return t;
}

constexpr uint8_t G = AlignementService::Gauche, D = AlignementService::Droite;

// The order of the entries is the order of the columns in each display. Columns common to both
// displays appear twice, under two keys with the same text function. CelluleService also tests
// these keys, some by a fragment of their name, so renaming one changes its special drawing too.
const std::vector<TDefinitionColonne>& Definitions()
{
    static const std::vector<TDefinitionColonne> colonnes = {
        {"FicAffServiceProfesseurDisciplineRattachement", 1, G, TexteDisciplineLigne, true, false},
        {"FicAffServiceProfesseurNomDuProfesseur", 2, G, TexteRessourcePrincipaleLigne, true, false},
        {"FicAffServiceClasseNomDeLaClasse", 2, G, TexteRessourcePrincipaleLigne, false, true},
        {"FicAffServiceClasseNomPartieClasseConcerne", 2, G, TextePartie, false, true},
        {"FicAffServiceProfesseurNomDeLaMatiere", 3, G, TexteMatiereLigne, true, false},
        {"FicAffServiceClasseNomDeLaMatiere", 3, G, TexteMatiereLigne, false, true},
        {"FicAffServiceProfesseurNomDeLaClasse", 3, G, TexteRessourcesLigne, true, false},
        {"FicAffServiceClasseNomDuProfesseur", 3, G, TexteRessourcesLigne, false, true},
        {"FicAffServiceProfesseurModaliteDeCours", 3, G, TexteModaliteLigne, true, false},
        {"FicAffServiceClasseModaliteDeCours", 3, G, TexteModaliteLigne, false, true},
        {"FicAffServiceClasseAutresClassesConcernees", 4, G, TexteCoursAvecLigne, false, true},
        {"FicAffServiceProfesseurAlternanceDuCours", 4, G, TexteAlternanceLigne, true, false},
        {"FicAffServiceClasseAlternanceDuCours", 4, G, TexteAlternanceLigne, false, true},
        {"FicAffServiceProfesseurApportDuProfesseur", 4, D, TexteQuotiteLigne, true, false},
        {"FicAffServiceProfesseurDureeEnseigneeAlter", 4, D, TexteDureeLigne, true, false},
        {"FicAffServiceClasseDureeEnseigneeAlterClasse", 4, D, TexteDureeLigne, false, true},
        {"FicAffServiceProfesseurAfficheChoixPonderation", 4, D, TextePonderationLigne, true, false},
        {"FicAffServiceProfesseurDureeCoursAlternance", 4, D, TexteDureePondereeLigne, true, false},
        {"FicAffServiceClasseDureeCoursAlterPond", 4, D, TexteDureePondereeLigne, false, true},
        {"FicAffServiceProfesseurActiviteHE", 4, D, TexteApportLigne, true, false},
        {"FicAffServiceProfesseurHeuresSupp", 4, D, TexteHeuresEnPlusLigne, true, false},
        {"FicAffServiceProfesseurHSANegatives", 4, D, TexteHeuresEnMoinsLigne, true, false},
        {"FicAffServiceProfesseurHintBesoinsReels", 4, D, TexteBesoinsLigne, true, false},
        {"FicAffServiceProfesseurHintBesoinsTRMD", 4, D, TexteBesoinsTRMDLigne, true, false},
    };
    return colonnes;
}

// Returns null for an unknown key. The pointer stays valid because the table is built once and
// never altered.
const TDefinitionColonne* Definition(const std::string& cle)
{
    for (const TDefinitionColonne& c : Definitions())
        if (cle == c.Cle)
            return &c;
    return nullptr;
}

} // namespace aff_service

std::vector<TColonneService> ColonnesServices(bool professeur)
{
    std::vector<TColonneService> colonnes;
    for (const as::TDefinitionColonne& c : as::Definitions()) {
        if (!(professeur ? c.Professeur : c.Classe))
            continue;
        // This column depends on a setting as well as on the display, so the list must be asked
        // for again when the setting changes.
        if (std::string_view(c.Cle) == "FicAffServiceProfesseurHintBesoinsTRMD" && !ReglagesAffService().AvecBesoinsTRMD)
            continue;
        TColonneService colonne;
        colonne.Nom = c.Cle;
        colonne.Titres = TitresColonne(c.Cle, c.Cle);
        colonne.Profondeur = c.Profondeur;
        colonne.Alignement = c.Alignement;
        colonnes.push_back(colonne);
    }
    return colonnes;
}

// An unknown key gives an empty text; a known one needs the current line to be set beforehand.
std::string TexteColonneService(const std::string& cle)
{
    const as::TDefinitionColonne* c = as::Definition(cle);
    return c != nullptr ? c->Texte() : std::string();
}

// Fills the cell with the general rules first, then lets at most one special case, chosen by
// column key, override part of it. An unknown key or the absence of a current line returns a
// default cell.
TCelluleService CelluleService(const std::string& cle, const TJeuCouleursService& jeu, bool selectionne,
                               uint32_t brosse, uint32_t policeListe)
{
    TCelluleService cellule;
    const as::TDefinitionColonne* c = as::Definition(cle);
    const TLigneService* l = LigneServiceCourante();
    if (c == nullptr || l == nullptr)
        return cellule;
    cellule.Style = StylePoliceLigne();
    cellule.Fond = CouleurFondCellule(jeu, selectionne, c->Profondeur, brosse);
    cellule.Police = CouleurPoliceCellule(jeu, selectionne, c->Profondeur, policeListe);
    cellule.Alignement = c->Alignement;
    cellule.Texte = c->Texte();
    const std::string_view k = cle;
    const bool detail = GenreDeLigne(*l) == GenreLigneService::Detail;
    // Code and label are handed over separately, which replaces the joined text cut to 24
    // characters. Without a code the cell keeps the single "no discipline" text.
    if (k == "FicAffServiceProfesseurDisciplineRattachement") {
        if (const TEntreeDiscipline* d = as::Discipline(*l); d != nullptr && !d->Code.empty()) {
            cellule.DeuxTextes = true;
            cellule.Texte = d->Code;
            cellule.SecondTexte = d->Libelle;
        }
    } else if (k.find("NomDeLaMatiere") != std::string_view::npos && detail) {
        BaseCouranteGuard garde(l->Base);
        if (TCours cours{}; LireCours(l->Cours, cours)) {
            if (cours.Parente == ParenteCours::Fils)
                cellule.Image = "CoursPersoFils";
        }
    } else if (k.find("ModaliteDeCours") != std::string_view::npos && detail) {
        BaseCouranteGuard garde(l->Base);
        // The course is looked up in the line's base, and the test runs on detail lines only since
        // other levels have no course number to give it.
        if (TestCoursSimple(l->Cours)) {
            cellule.Image = selectionne ? "CoursCoEnseignementSelection" : "CoursCoEnseignement";
            cellule.PositionImage = 1;
            // Co-taught under a modality that does not allow it.
            if (!selectionne && !CoEnseignementAutoriseParModaliteCours(l->Cours))
                cellule.Police = 0x0000FF;
        }
    } else if (k.find("AlternanceDuCours") != std::string_view::npos && detail && l->Alternance < 2) {
        cellule.Alignement = AlignementService::Centre;
        if (!selectionne)
            cellule.Police = 0x0000FF;
    } else if (k == "FicAffServiceClasseDureeEnseigneeAlterClasse" && l->LigneDePartie) {
        cellule.Image = "CocheCroixRouge";
        cellule.PositionImage = 2;
    }
    return cellule;
}

// Pairs each total's key with the function that gives its text. The functions run when called, not
// when the table is built, so the texts follow the current totals.
const std::vector<TTotalService>& TotauxDesServices()
{
    static const std::vector<TTotalService> totaux = {
        {"FicAffServiceProfesseurTotalDesApportsProf", TexteTotalQuotite},
        {"FicAffServiceProfesseurTotalDureesEnseignees", TexteTotalDuree},
        {"FicAffServiceProfesseurCompteAlternance", TexteTotalEcart},
        {"FicAffServiceProfesseurAlternanceEtPonderation", TexteTotalEcartEtDuree},
        {"FicAffServiceProfesseurTotalAHE", TexteTotalApport},
        {"FicAffServiceProfesseurTotalHSup", TexteTotalHeuresEnPlus},
        {"FicAffServiceProfesseurHSANegative", TexteTotalHeuresEnMoins},
        {"FicAffServiceProfesseurTotalBesoins", TexteTotalBesoins},
        {"FicAffServiceProfesseurTotalBesoinsTRMD", TexteTotalBesoinsTRMD},
    };
    return totaux;
}

// Opens or closes what lies under the current heading. The state of the first line beneath it
// decides the direction: visible means close, hidden or absent means open. Opening reveals one
// level, closing hides the deeper ones too. A detail line has nothing under it and gives false;
// any other line gives true, even if no line changed.
bool BasculerLigneService()
{
    const uint32_t courante = NumeroLigneServiceCourante();
    const TLigneService* l = LigneServiceCourante();
    if (l == nullptr || GenreDeLigne(*l) == GenreLigneService::Detail)
        return false;
    // A copy, so that the tests below do not depend on the table's own storage while lines are
    // being changed.
    const TLigneService ligne = *l;
    std::vector<std::pair<uint32_t, bool>> changements;
    // The first line of a group in the order of index 2 (the ranks).
    const auto premiere = [](const std::function<bool(const TLigneService&)>& test) -> const TLigneService* {
        // One pass keeping the smallest line by comparing the fields in turn; a later field counts
        // only when all those before it are equal. Null means no line passed the test.
        const TLigneService* trouvee = nullptr;
        for (uint32_t i = 1; i <= NombreLignesServices(); ++i) {
            const TLigneService* c = LigneService(i);
            if (!test(*c))
                continue;
            if (trouvee == nullptr ||
                std::tie(c->RangPrincipal, c->RangSecondaire, c->RangMatiere, c->Ressources, c->Modalite, c->Base,
                         c->Cours) < std::tie(trouvee->RangPrincipal, trouvee->RangSecondaire, trouvee->RangMatiere,
                                              trouvee->Ressources, trouvee->Modalite, trouvee->Base, trouvee->Cours))
                trouvee = c;
        }
        return trouvee;
    };
    const uint32_t nombre = NombreLignesServices();
    switch (GenreDeLigne(ligne)) {
    case GenreLigneService::Discipline: {
        // A nonzero RangSecondaire leaves out the discipline line itself, whose own visibility
        // says nothing about what is under it.
        const TLigneService* suivante = premiere([&](const TLigneService& c) {
            return c.RangDiscipline == ligne.RangDiscipline && c.RangSecondaire != 0;
        });
        const bool masquer = suivante != nullptr && suivante->Visible;
        // With two teachers of three subjects each, closing hides the two teacher lines, the six
        // subject lines and their details; opening shows just the two teacher lines. The current
        // line is skipped and so stays visible.
        for (uint32_t n = 1; n <= nombre; ++n) {
            const TLigneService* c = LigneService(n);
            if (n == courante || c->RangDiscipline != ligne.RangDiscipline)
                continue;
            if (masquer)
                changements.emplace_back(n, false);
            else if (GenreDeLigne(*c) == GenreLigneService::Ressource)
                changements.emplace_back(n, true);
        }
        break;
    }
    case GenreLigneService::Ressource: {
        // The resource itself and, in the class display, the parts of its class that follow it.
        std::vector<uint32_t> secondaires{ligne.RangSecondaire};
        if (!as::Professeurs()) {
            const TDictionnaireServices<TEntreeRessource>& r = DictionnairesServices().Ressources;
            const TEntreeRessource* e = r.ArticleDeRang(ligne.RangSecondaire);
            // Parts are taken from the ranks that directly follow the class, as long as they have
            // the same NomClasse. With a class at rank 4, its parts at 5 and 6 and another class
            // at 7, the list is {4, 5, 6}. A line whose principal and secondary ranks differ is
            // itself a part and keeps only its own rank.
            for (uint32_t rang = ligne.RangSecondaire + 1; e != nullptr; ++rang) {
                const TEntreeRessource* s = r.ArticleDeRang(rang);
                if (s == nullptr || s->NomClasse != e->NomClasse || ligne.RangPrincipal != ligne.RangSecondaire)
                    break;
                secondaires.push_back(rang);
            }
        }
        const auto dansRessource = [&](const TLigneService& c) {
            return c.RangDiscipline == ligne.RangDiscipline && c.RangPrincipal == ligne.RangPrincipal &&
                   std::find(secondaires.begin(), secondaires.end(), c.RangSecondaire) != secondaires.end();
        };
        // Only the subjects of the line's own resource are asked for the state, not those of the
        // parts, so class and parts move in the same direction.
        const TLigneService* sujet = premiere([&](const TLigneService& c) {
            return dansRessource(c) && c.RangSecondaire == ligne.RangSecondaire && GenreDeLigne(c) == GenreLigneService::Matiere;
        });
        const bool v = sujet != nullptr && sujet->Visible;
        for (uint32_t n = 1; n <= nombre; ++n) {
            const TLigneService* c = LigneService(n);
            if (!dansRessource(*c))
                continue;
            // Subject lines take the opposite state both ways, but details are touched only when
            // closing: opening must not unfold every subject at once.
            const GenreLigneService g = GenreDeLigne(*c);
            if (g == GenreLigneService::Matiere)
                changements.emplace_back(n, !v);
            else if (g == GenreLigneService::Detail && v)
                changements.emplace_back(n, false);
        }
        break;
    }
    case GenreLigneService::Matiere: {
        // Compares all the fields that tell subject lines apart. Base and Cours are left out, so
        // courses of the same subject from several bases open and close together.
        const auto detailDeLaMatiere = [&](const TLigneService& c) {
            return c.Cours != 0 && c.RangDiscipline == ligne.RangDiscipline && c.RangPrincipal == ligne.RangPrincipal &&
                   c.RangSecondaire == ligne.RangSecondaire && c.RangMatiere == ligne.RangMatiere &&
                   c.Ressources == ligne.Ressources && c.Modalite == ligne.Modalite;
        };
        const TLigneService* detail = premiere(detailDeLaMatiere);
        const bool v = detail != nullptr && detail->Visible;
        for (uint32_t n = 1; n <= nombre; ++n)
            if (detailDeLaMatiere(*LigneService(n)))
                changements.emplace_back(n, !v);
        break;
    }
    default:
        break;
    }
    // Changes are applied only after the scans, so every decision above rests on the visibility as
    // it was at the start.
    for (const auto& [n, visible] : changements)
        ModifierVisibiliteLigneService(n, visible);
    TrierLignesServices();
    // Written back after the sort so that the toggled line is the current one on return.
    NumeroLigneServiceCourante() = courante;
    return true;
}

// ---- Row model -------------------------------------------------------------------------------------------

uint32_t TModeleLignesServices::NombreLignes() const { return NombreLignesServicesVisibles(); }

// Ranks start at 1; 0 or a rank beyond the visible lines gives 0, which is no line number.
uint32_t TModeleLignesServices::LigneDeRang(uint32_t rang) const
{
    return rang >= 1 && rang <= NombreLignesServicesVisibles() ? LigneServiceDAffichage(rang) : 0;
}

// The reverse of LigneDeRang: line number to display rank. Hidden lines have no entry, and the map
// is a snapshot that goes stale once lines are toggled or sorted.
std::unordered_map<uint32_t, uint32_t> TModeleLignesServices::RangsDesLignes() const
{
    std::unordered_map<uint32_t, uint32_t> rangs;
    const uint32_t n = NombreLignesServicesVisibles();
    rangs.reserve(n);
    for (uint32_t r = 1; r <= n; ++r)
        rangs.emplace(LigneServiceDAffichage(r), r);
    return rangs;
}

// Makes the line current and leaves it so, despite being const; a caller that needs the former
// current line has to save it, as PourChaqueLigne does.
std::string TModeleLignesServices::Texte(uint32_t ligne, const std::string& cle) const
{
    NumeroLigneServiceCourante() = ligne;
    return TexteColonneService(cle);
}

// Passes 0 for both list colours, so a selected cell comes back with 0 as background and text
// colour and the view has to supply its own. Like Texte, it leaves the line current.
TCelluleService TModeleLignesServices::Cellule(uint32_t ligne, const std::string& cle, const TJeuCouleursService& jeu,
                                               bool selectionne) const
{
    NumeroLigneServiceCourante() = ligne;
    return CelluleService(cle, jeu, selectionne, 0, 0);
}

// Visits the visible lines in display order, each being current while the routine runs, so the
// routine can call the text functions. The former current line is put back at the end.
void TModeleLignesServices::PourChaqueLigne(const std::function<void(const TLigneService& ligne)>& routine) const
{
    const uint32_t courante = NumeroLigneServiceCourante();
    for (uint32_t rang = 1; rang <= NombreLignesServicesVisibles(); ++rang) {
        NumeroLigneServiceCourante() = LigneServiceDAffichage(rang);
        if (const TLigneService* l = LigneServiceCourante())
            routine(*l);
    }
    NumeroLigneServiceCourante() = courante;
}

// One shared instance is enough: the methods work on the global line table and current line
// number.
const TModeleLignesServices& ModeleLignesServices()
{
    static const TModeleLignesServices modele;
    return modele;
}

} // namespace AffService
