/*
 * Walks the subjects, groups, classes, rooms, teachers, students and courses of the base and
 * writes them as rows of named columns. A kind declares its columns from a table,
 * CommencerParcours opens its list or gathers its rows, and Suivant fills the fields of one row
 * per call until it returns false. Many texts are read from the current record of a table, so the
 * order of the reads matters: once a reader has moved a table, the record must be read again
 * before the next text. Counters and positions live in the export object between calls.
 * FamilleExportsEnColonnes ties section names to the functions that make the exports.
 */
#include "exchange/colonnes/ExportsRessources.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/ChampsStandard.h"
#include "exchange/colonnes/ExportsServices.h"
#include "forecast/tables/WinMEF.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffEleve.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Disciplines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"

// Named, not anonymous: the batches of the build join the files of a folder.
namespace exports_ressources {

// These are functions that make a field, so each declared column gets a field of its own at each
// run. The class must suit the writer used in Suivant: EcrireEntier casts the field to
// TChampStringInteger and leaves a Txt column unwritten.
const TClasseChampColonne Txt = &ClasseChamp<TChampStdString>;
const TClasseChampColonne Ent = &ClasseChamp<TChampStringInteger>;

std::string Separateur(const TProprietes& options)
{
    // The option is tested first, so a kind that never added it still gets "+".
    return options.Existe("SEPARATEURRESSOURCE") ? options.LireChaine("SEPARATEURRESSOURCE", "+") : std::string("+");
}

bool NomsComplets(const TProprietes& options)
{
    return options.Existe("NOMSCOMPLETS") && options.LireBooleen("NOMSCOMPLETS", false);
}

std::string Numero(int32_t ressource, int32_t composante)
{
    // The precisions pad with zeros: resource 12 and component 3 give "0012.03", seven characters,
    // the width declared for NUMERO in the group and class lists. A larger number is written
    // whole, and two full int32_t values still fit the buffer.
    char texte[32];
    std::snprintf(texte, sizeof texte, "%0.4d.%0.2d", ressource, composante);
    return texte;
}

// The NUMERO of a row of a list that unfolds its resources: a resource's next number, its components ranked
// again from 1 under it; a component's "<resource>.<rank>".
std::string NumeroDeLigne(int32_t& compteur, int32_t& rang, bool composante)
{
    // The rows resource, component, component, resource give "1", "0001.01", "0001.02", "2". Both
    // counters are held by the caller across rows, and a component must come after its resource to
    // take the right number.
    if (composante)
        return Numero(compteur, ++rang);
    rang = 0;
    return std::to_string(++compteur);
}

std::string Occupation(uint8_t genre)
{
    // Reads the current record of the genre's table, which the caller must have set. The genres
    // are those of AjouterNomRessourceCourante: 0 teacher, 1 group, 2 class, 3 part, 4 room.
    std::string texte;
    TexteDureeRessourceCourante(genre, texte);
    return texte;
}

std::string ProfPrincipaux(const TClasse& classe, const std::string& separateur)
{
    // Each teacher is written as name, slash, first name, so two of them with the separator "+"
    // give "A/B+C/D". The second is added only when it is set and is not the nameless teacher.
    const auto nom = [](uint32_t p) { return NomProfesseur(p) + "/" + PrenomProfesseur(p); };
    std::string texte = nom(classe.ProfPrincipal);
    if (classe.ProfPrincipal2 != 0 && classe.ProfPrincipal2 != ProfesseurSansNom())
        texte += separateur + nom(classe.ProfPrincipal2);
    return texte;
}

// The longest of the translated texts: a column holding them is never cut.
int32_t LargeurDesTextes(std::initializer_list<const char*> cles)
{
    // Counted in characters, not bytes, so an accented letter counts once. Starting at 1 keeps the
    // width above zero whatever the translations hold.
    size_t largeur = 1;
    for (const char* cle : cles)
        largeur = std::max(largeur, NombreDeCaracteres(TraduireCle(cle)));
    return static_cast<int32_t>(largeur);
}

// A date of zero or less stands for no date and gives an empty text.
std::string Date(double date) { return date > 0 ? DateToStr(date) : std::string(); }

// The columns of the kinds that write their rows themselves, kind by kind (by section) in the files' order; a
// course's DISC holds its code, "+" and its label whole.
struct TColonneDeSection {
    const char* Section;
    TExportationEnColonnes::TColonneDeclaree Colonne;
};
// The order of the rows inside a section is the declaration order, and so the default order of the
// exported columns. The column names must match those the kind's Suivant writes, because values
// find their field by name. The two keys are the label's, then the title's. The widths of NOM for
// groups and classes are set again when their walk begins.
const TColonneDeSection ColonnesDeclarees[] = {
    {"EXP_MAT", {"NUMERO", Ent, 7, "WinExportNoMatiere", "WinExportNumero"}},
    {"EXP_MAT", {"CODE", Txt, 7, "WinExporCODE1", "WinExporCODE"}},
    {"EXP_MAT", {"LIBELLE", Txt, 31, "WinExporLibelle", "WinExporLIBELLEC"}},
    {"EXP_GRP", {"NUMERO", Txt, 7, "WinExportNoGroupe", "WinExportNumero"}},
    {"EXP_GRP", {"NOM", Txt, 255, "WinExporNom", "WinExporNOMC"}},
    {"EXP_GRP", {"EFFECTIF", Ent, 8, "WinExportEff", "WinExportEffectif"}},
    {"EXP_GRP", {"NIVEAU", Txt, 8, "WinExportNiv", "WinExportNiveau"}},
    {"EXP_GRP", {"OCCUPATION", Txt, 8, "WinExportOcc", "WinExportOccupation"}},
    {"EXP_CLAS", {"NUMERO", Txt, 7, "WinExportNoClasse", "WinExportNumero"}},
    {"EXP_CLAS", {"NOM", Txt, 17, "WinExporNom", "WinExporNOMC"}},
    {"EXP_CLAS", {"EFFECTIF", Ent, 8, "WinExportEff", "WinExportEffectif"}},
    {"EXP_CLAS", {"NIVEAU", Txt, 8, "WinExportNiv", "WinExportNiveau"}},
    {"EXP_CLAS", {"MAXIMAHORAIRE", Txt, 6, "WinExporMh", "WinExporMH"}},
    {"EXP_CLAS", {"OCCUPATION", Txt, 8, "WinExportOcc", "WinExportOccupation"}},
    {"EXP_CLAS", {"PROFPRINC", Txt, 94, "WinExporProfPrincipal", "WinExporPRINCIPAL"}},
    {"EXP_SAL", {"NUMERO", Ent, 7, "WinExportNoSalle", "WinExportNumero"}},
    {"EXP_SAL", {"NOM", Txt, 16, "WinExporNom", "WinExporNOMC"}},
    {"EXP_SAL", {"CAPACITE", Ent, 8, "WinExporCapacite", "WinExportCapacite"}},
    {"EXP_SAL", {"NOMBRE", Ent, 8, "WinExporNombre", "WinExportNbSalles"}},
    {"EXP_SAL", {"OCCUPATION", Txt, 8, "WinExportOcc", "WinExportOccupation"}},
    {"EXP_SAL", {"INFOS", Txt, 40, "WinExportInfos", "WinExportInfos"}},
    {"EXP_CRS", {"NUMERO", Ent, 7, "WinExportNoCours", "WinExportNumero"}},
    {"EXP_CRS", {"DUREE", Txt, 6, "WinExportDuree", "WinExporDUREEC"}},
    {"EXP_CRS", {"PERIODE", Txt, 8, "WinExportPeriode", "WinExporPERIODE"}},
    {"EXP_CRS", {"PROFESSEUR", Txt, 255, "WinExporProfesseur", "WinExportProfesseur"}},
    {"EXP_CRS", {"CODEMAT", Txt, 8, "WinExportCodeMatiere", "WinExportCODEMAT"}},
    {"EXP_CRS", {"LIBELLEMAT", Txt, 31, "WinExportLibelleMatiere", "WinExporMATIEREC"}},
    {"EXP_CRS", {"CLASSE", Txt, 255, "WinExporClasse", "WinExporCLASSEC"}},
    {"EXP_CRS", {"SALLE", Txt, 255, "WinExporSalle", "WinExporSALLEC"}},
    {"EXP_CRS", {"DISC", Txt, 24, "WinExporDiscipline", "WinExporDISCIPLI"}},
    {"EXP_CRS", {"ALT", Txt, 4, "WinExportAlternance", "WinExporALTC"}},
    {"EXP_CRS", {"MODALITE", Txt, 4, "WinExportModalite", "WinExporMODC"}},
    {"EXP_CRS", {"COENS", Txt, 3, "WinExportCoEnseignement", "WinExporCoEnseignementC"}},
    {"EXP_CRS", {"PONDERATION", Txt, 8, "WinExportPonderation", "WinExporPONDERE"}},
    {"EXP_CRS", {"JOUR", Txt, 10, "WinExportJour", "WinExportJourC"}},
    {"EXP_CRS", {"HEURE", Txt, 10, "WinExportHeure", "WinExportHeureC"}},
};

void DeclarerColonnesDeSection(TExportationEnColonnes& exportation, std::string_view section)
{
    // The whole table is searched, so the rows of a section need not be neighbours; an unknown
    // section declares nothing.
    for (const TColonneDeSection& c : ColonnesDeclarees)
        if (section == c.Section)
            exportation.DeclarerColonnes(&c.Colonne, 1);
}

} // namespace exports_ressources
namespace exr = exports_ressources;

// Shared walk of the kinds that follow a list. FLigne is the last position tried, counted from 1,
// and 0 before the first call. The callback fills the fields and returns true, or returns false
// for a row it cannot read, which is reported before the next one is tried. With n = 3 and row 2
// unreadable, the calls write row 1, then row 3 with a remark on row 2, then return false.
template <class Etat, TTexteFixe Section, TTexteFixe CleTitre>
template <class Ecrire>
bool TExportDeFamille<Etat, Section, CleTitre>::EcrireLigneSuivante(uint32_t n, Ecrire&& ecrire)
{
    // Announced once, before the first row moves FLigne away from 0.
    if (FLigne == 0)
        FixerNombreAExporter(static_cast<int32_t>(n));
    while (++FLigne <= n) {
        if (ecrire(FLigne))
            return true;
        SignalerLigneRefusee(TraduireCleFormat("ExportColonnesLigneNumero_D", {int32_t(FLigne)}));
    }
    return false;
}

namespace exports_ressources {

// A group, class or part row: the columns its record of the genre gives besides its number and name; no level
// reader, an empty level.
void EcrireRessourceDeListe(TExport& exportation, uint8_t genre, std::string (*niveau)())
{
    // The count, the level and the occupation all come from current records, so the caller must
    // have moved to the row, and the genre given must be that of the row.
    TExportationEnColonnes::EcrireEntier(exportation, "EFFECTIF", int32_t(EffectifRessourceCourante(genre)));
    TExportationEnColonnes::EcrireTexte(exportation, "NIVEAU", niveau != nullptr ? niveau() : std::string());
    TExportationEnColonnes::EcrireTexte(exportation, "OCCUPATION", Occupation(genre));
}

} // namespace exports_ressources

// ---- Naming

void AjouterNomRessourceCourante(uint8_t genre, const TOptionsNommage& options, const std::string& separateur,
                                 std::string& texte)
{
    // The separator goes in only when the text already holds a name, so repeated calls build
    // "A+B+C" without one at either end.
    if (!texte.empty())
        texte += separateur;
    switch (genre) {
    case 0: {
        texte += NomProfesseurCourant();
        const std::string prenom = PrenomProfesseurCourant();
        // An empty first name adds no slash: the name stands alone.
        if (options.AvecPrenom && !prenom.empty())
            texte += "/" + prenom;
        break;
    }
    case 1:
        texte += groupes::NomGroupeCourant();
        // The components are gathered in a text of their own, so the separators start afresh
        // inside the braces: a group G1 of two classes gives "G1{6C+6D}". The same options go down
        // to the components, so a part inside the braces is named as it would be outside them.
        if (options.AvecComposantes) {
            std::string composantes;
            ParcourirComposantesDuGroupeCourant(
                [&](const TVisiteRessource& visite) {
                    AjouterNomRessourceCourante(visite.Genre, options, separateur, composantes);
                    return false;
                },
                nullptr);
            texte += "{" + composantes + "}";
        }
        break;
    case 2: texte += NomClasseCourante(); break;
    // The class export asks for the complete form outright, the course export only when
    // NOMSCOMPLETS is on.
    case 3: texte += NomPartieCourante(options.PartieComplete ? 3 : 0); break;
    case 4: texte += NomSalleCourante(); break;
    default: break;
    }
}

// ---- Subjects

template <>
void TExportEnColonnesMatiere::DeclarerColonnes()
{
    // The section name picks the rows of ColonnesDeclarees, so it must be spelled exactly as in
    // that table.
    exr::DeclarerColonnesDeSection(*this, NomSectionDeClasse());
}

template <>
void TExportEnColonnesMatiere::CommencerParcours()
{
    // Held in FPosition from one call of Suivant to the next, since the walk reads subject records
    // and moves the table.
    FPosition = std::make_unique<XiPositionGuard>(cadre::Handle(TableMatiere));
}

template <>
bool TExportEnColonnesMatiere::Suivant(TExport& exportation)
{
    void* h = cadre::Handle(TableMatiere);
    if (h == nullptr)
        return false;
    // The announced count is that of the whole table, while the walk follows the extracted lines
    // only. It may be too high, and the end of the walk then sets the bar to it.
    if (FLigne == 0)
        FixerNombreAExporter(static_cast<int32_t>(XiNombreArticles(h)));
    const uint32_t n = NombreMatieresExtraites();
    while (++FLigne <= n) {
        const uint32_t matiere = MatiereALaLigne(FLigne);
        // The nameless subject is left out without a remark, as it is not an error; a line whose
        // record cannot be read is reported.
        if (matiere == MatiereSansNom())
            continue;
        if (matiere == 0 || !XiLireArticle(h, matiere)) {
            SignalerLigneRefusee(TraduireCleFormat("ExportColonnesLigneNumero_D", {int32_t(FLigne)}));
            continue;
        }
        EcrireEntier(exportation, "NUMERO", ++FCompteur);
        EcrireTexte(exportation, "CODE", CodeMatiereCourante());
        EcrireTexte(exportation, "LIBELLE", LibelleMatiereCourante());
        return true;
    }
    return false;
}

// ---- Groups

template <>
void TExportEnColonnesGroupe::DeclarerColonnes()
{
    exr::DeclarerColonnesDeSection(*this, NomSectionDeClasse());
    // Added with their defaults when the columns are declared; NomsComplets and Separateur read
    // them again when the rows are written.
    Options.Ajouter("NOMSCOMPLETS", ValeurBooleen(false));
    Options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine("+"));
}

template <>
void TExportEnColonnesGroupe::CommencerParcours()
{
    // The list takes the sort state held for groups, so the rows come in that order, limited to
    // the extracted groups.
    OuvrirListe(EtatTriListes().TriGroupes, OptionsListeGroupes::Extraites | OptionsListeGroupes::SuivreDeploiement);
    // Set when the walk begins because it depends on an option: names with their components in
    // braces may be long and get 255 characters, plain names 17.
    FixerLargeurColonne("NOM", exr::NomsComplets(Options) ? 255 : 17);
}

template <>
bool TExportEnColonnesGroupe::Suivant(TExport& exportation)
{
    TOptionsNommage nommage;
    // Even when full names are asked, the braces are added only while AfficherComposantesGroupes
    // is off.
    nommage.AvecComposantes = exr::NomsComplets(Options) && !AfficherComposantesGroupes;
    const std::string separateur = exr::Separateur(Options);
    return EcrireLigneSuivante(NombreLignesGroupes(FContenu), [&](uint32_t numero) {
        // The first call tells the sort of the row, the second moves to its record. If either
        // fails, the row is refused before NumeroDeLigne runs, so it uses up no number.
        LigneListeGroupes ligne{};
        if (!LigneGroupeALaPosition(FContenu, numero, ligne) || !AllerALigneGroupe(FContenu, numero))
            return false;
        std::string nom;
        // A row that is not a group counts as a component and is numbered under the last group.
        EcrireTexte(exportation, "NUMERO",
                    exr::NumeroDeLigne(FCompteur, FComposante, ligne.Sorte != SorteLigneGroupe::Groupe));
        // The genre passed in each case must go with the sort of the row, because it decides which
        // table's current record is read.
        switch (ligne.Sorte) {
        case SorteLigneGroupe::Groupe:
            AjouterNomRessourceCourante(1, nommage, separateur, nom);
            exr::EcrireRessourceDeListe(exportation, 1, groupes::LibelleNiveauGroupeCourant);
            break;
        case SorteLigneGroupe::Classe:
            nom = NomClasseCourante();
            exr::EcrireRessourceDeListe(exportation, 2, LibelleNiveauClasseCourante);
            break;
        default:
            nom = NomPartieCourante(0);
            // Parts have no level reader, so NIVEAU is written empty.
            exr::EcrireRessourceDeListe(exportation, 3, nullptr);
            break;
        }
        EcrireTexte(exportation, "NOM", nom);
        return true;
    });
}

// ---- Classes

template <>
void TExportEnColonnesClasse::DeclarerColonnes()
{
    exr::DeclarerColonnesDeSection(*this, NomSectionDeClasse());
    Options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine("+"));
}

template <>
void TExportEnColonnesClasse::CommencerParcours()
{
    OuvrirListe(EtatTriListes().TriClasses, OptionsListeClasses::Extraites | OptionsListeClasses::SuivreDeploiement);
    // Wider than the 17 characters declared, because the part rows of this list use the complete
    // form of the name.
    FixerLargeurColonne("NOM", 100);
}

template <>
bool TExportEnColonnesClasse::Suivant(TExport& exportation)
{
    // Only parts are affected by this option here: class names are added without any option.
    TOptionsNommage nommage;
    nommage.PartieComplete = true;
    const std::string separateur = exr::Separateur(Options);
    return EcrireLigneSuivante(NombreLignesClasses(FContenu), [&](uint32_t numero) {
        LigneListeClasses ligne{};
        // As for groups, both the sort of the row and its record are needed before a number is
        // taken.
        if (!LigneClasseALaPosition(FContenu, numero, ligne) || !AccederLigneClasse(FContenu, numero))
            return false;
        std::string nom;
        // A class takes the next whole number and its parts are ranked under it: "1", then
        // "0001.01" and "0001.02".
        EcrireTexte(exportation, "NUMERO",
                    exr::NumeroDeLigne(FCompteur, FComposante, ligne.Sorte == SorteLigneClasse::Partie));
        if (ligne.Sorte == SorteLigneClasse::Partie) {
            AjouterNomRessourceCourante(3, nommage, separateur, nom);
            exr::EcrireRessourceDeListe(exportation, 3, nullptr);
            // Both are columns of a class only. They are written empty so that the row of a part
            // does not depend on what the fields held before.
            EcrireTexte(exportation, "MAXIMAHORAIRE", std::string());
            EcrireTexte(exportation, "PROFPRINC", std::string());
        } else {
            // This is a pointer to the current record, not a copy, so nothing between here and its
            // last use may move the class table.
            const TClasse* classe = cadre::Article<TClasse>(TableClasse);
            AjouterNomRessourceCourante(2, nommage, separateur, nom);
            exr::EcrireRessourceDeListe(exportation, 2, LibelleNiveauClasseCourante);
            EcrireTexte(exportation, "MAXIMAHORAIRE", TexteMaxHeuresParJourClasseCourante());
            // The names below move the teacher table only: the class stays current.
            EcrireTexte(exportation, "PROFPRINC", exr::ProfPrincipaux(*classe, separateur));
        }
        EcrireTexte(exportation, "NOM", nom);
        return true;
    });
}

// ---- Rooms

template <>
void TExportEnColonnesSalle::DeclarerColonnes()
{
    exr::DeclarerColonnesDeSection(*this, NomSectionDeClasse());
}

template <>
void TExportEnColonnesSalle::CommencerParcours()
{
    // The rows follow the sort state held for rooms.
    OuvrirListe(EtatTriListes().TriSalles, OptionsListeSalles::Fenetres, cadre::Handle(TableSalle));
}

template <>
bool TExportEnColonnesSalle::Suivant(TExport& exportation)
{
    // A room list has one sort of row, so NUMERO is a plain integer and needs no rank.
    return EcrireLigneSuivante(NombreLignesSalles(FContenu), [&](uint32_t numero) {
        if (!AccederLigneSalle(FContenu, numero))
            return false;
        // Counted after the access has succeeded, so a refused room leaves no gap in the numbers.
        EcrireEntier(exportation, "NUMERO", ++FCompteur);
        EcrireTexte(exportation, "NOM", NomSalleCourante());
        EcrireEntier(exportation, "CAPACITE", int32_t(EffectifRessourceCourante(4)));
        EcrireEntier(exportation, "NOMBRE", int32_t(NombreDOccurencesSalleCourante()));
        EcrireTexte(exportation, "OCCUPATION", exr::Occupation(4));
        EcrireTexte(exportation, "INFOS", InfosSalleCourante());
        return true;
    });
}

// ---- Teachers

namespace exports_ressources {

// The overtime the teacher list shows, from its row model.
std::string HSA(uint32_t professeur)
{
    // The column is found by its name in the teacher list's description, and its index is passed
    // to the row model, so the text follows that list even if its columns are put in another
    // order. Without such a column the text is empty.
    const auto& colonnes = ColonnesProfesseurs();
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (colonnes[i].Nom == std::string_view("ColProfHSA"))
            return ModeleLignesProfesseurs().Texte(professeur, static_cast<uint8_t>(i));
    return {};
}

} // namespace exports_ressources

namespace exports_ressources {

using VC = TExportationEnColonnes::TValeurColonne;

// A teacher's row: its record, its number in the export, and the texts read before the row's other records
// are made current.
struct TLigneProfesseur {
    // A reference to the current record: the row may be used only while the teacher table stays on
    // this teacher.
    const TProfesseur& P;
    int32_t Numero;
    std::string HSA;
    std::string Occupation;
};
// Turns a reader that takes no argument into the function type a TColonneLue holds. The row is
// ignored: the text comes from the current teacher and identity records, which Suivant must have
// set before it writes the columns.
template <std::string (*Lire)()>
VC DuProfesseur(const TLigneProfesseur&)
{
    return Lire();
}
std::string SMS(uint8_t accepte) { return TraduireCle(accepte != 0 ? "WinConst/Vrai" : "WinConst/Faux"); }
// This reader and the next take no argument so that DuProfesseur can accept them as template
// arguments. A date of zero gives an empty column.
std::string DateNaissanceProfesseurCourant() { return Date(cadre::Article<TProfesseur>(TableProfesseur)->DateNaissance); }
std::string DateEntreeEchelonProfesseurCourant()
{
    return Date(cadre::Article<TProfesseur>(TableProfesseur)->DateEntreeEchelon);
}

// SMS is as wide as the longer of its translated values, set when declared.
const TExportationEnColonnes::TColonneLue<TLigneProfesseur> ColonnesProfesseur[] = {
    {{"NUMERO", Ent, 7, "WinExportNoProfesseur", "WinExportNumero"}, [](const TLigneProfesseur& l) -> VC { return l.Numero; }},
    {{"CIV", Txt, 6, "WinExportCiv", "WinExportCivil"}, DuProfesseur<LibelleCiviliteProfesseurCourant>},
    {{"NOM", Txt, 31, "WinExporNom", "WinExporNOMC"}, DuProfesseur<NomProfesseurCourant>},
    {{"PRENOM", Txt, 17, "WinExportPrenom", "WinExporPrenomC"}, DuProfesseur<PrenomProfesseurCourant>},
    {{"APPORT", Txt, 8, "WinExportApp", "WinExportApport"}, DuProfesseur<TexteQuotiteProfesseurCourant>},
    {{"OCCUP", Txt, 8, "WinExportOcc", "WinExportOccupation"}, [](const TLigneProfesseur& l) -> VC { return l.Occupation; }},
    {{"OCCUPPOND", Txt, 8, "WinExportOccPond", "WinExporPONDERE"}, DuProfesseur<TexteOccupationPondereeProfesseurCourant>},
    {{"AHEE", Txt, 8, "WinExporAHE", "WinExporAHEC"}, DuProfesseur<TexteAHEProfesseurCourant>},
    {{"AHEA", Txt, 8, "WinExporAHEA", "WinExporAHEAC"}, DuProfesseur<TexteDechargeProfesseurCourant>},
    {{"HSA", Txt, 8, "WinExporHSA", "WinExporHSAC"}, [](const TLigneProfesseur& l) -> VC { return l.HSA; }},
    {{"DISC", Txt, 24, "WinExporDiscipline", "WinExporDISCIPLI"}, [](const TLigneProfesseur& l) -> VC { return NomDiscipline(l.P.Discipline, " "); }},
    {{"MAXHORAIRE", Txt, 6, "WinExporMh", "WinExporMH"}, DuProfesseur<TexteMaxHeuresParJourProfesseurCourant>},
    {{"STATUT", Txt, 13, "WinExportStatut", "WinExportStatutC"}, DuProfesseur<LibelleStatutProfesseurCourant>},
    {{"ABS", Txt, 6, "WinExportAbsences", "WinExportAbsence"}, [](const TLigneProfesseur&) -> VC { return std::to_string(DemiJourneesAbsenceProfesseurCourant()); }},
    {{"ABREV", Txt, 5, "WinExportAbreviation", "WinExportABREV"}, DuProfesseur<CodeProfesseurCourant>},
    {{"EMAIL", Txt, 60, "WinExportEmail", "WinExportEMail"}, DuProfesseur<EMailProfesseurCourant>},
    {{"SMS", Txt, 0, "WinExportAccepteSMS", "WinExportAccepteSMS"}, [](const TLigneProfesseur& l) -> VC { return SMS(l.P.AccepteSMS); }},
    {{"NOMJEUNEFILLE", Txt, 30, "WinExportNomJeuneFille", "WinImportExportNomJeuneFille"}, DuProfesseur<NomJeuneFilleInfosProfesseurCourant>},
    {{"ADRESSE1", Txt, 32, "WinExportAdresse1", "WinExportAdresse1C"}, DuProfesseur<Adresse1InfosProfesseurCourant>},
    {{"ADRESSE2", Txt, 32, "WinExportAdresse2", "WinExportAdresse2C"}, DuProfesseur<Adresse2InfosProfesseurCourant>},
    {{"ADRESSE3", Txt, 32, "WinExportAdresse3", "WinExportAdresse3C"}, DuProfesseur<Adresse3InfosProfesseurCourant>},
    {{"ADRESSE4", Txt, 32, "WinExportAdresse4", "WinExportAdresse4C"}, DuProfesseur<Adresse4InfosProfesseurCourant>},
    {{"CODEPOSTAL", Txt, 5, "WinExportCodePostal", "WinImportExportCodePostalC"}, DuProfesseur<CodePostalInfosProfesseurCourant>},
    {{"VILLE", Txt, 30, "WinExportVille", "WinImportExportVille"}, DuProfesseur<VilleInfosProfesseurCourant>},
    {{"PAYS", Txt, 30, "WinExportationEnColonnesDataPays", nullptr}, DuProfesseur<PaysInfosProfesseurCourant>},
    {{"TEL1", Txt, 20, "WinExportTel1", "WinImportExportTel1"}, DuProfesseur<NumeroTel1InfosProfesseurCourant>},
    {{"TEL2", Txt, 20, "WinExportTel2", "WinImportExportTel2"}, DuProfesseur<NumeroTel2InfosProfesseurCourant>},
    {{"DATENAIS", Txt, 10, "WinExportDateNaissance", "WinImportExportDateNaisEleve"}, DuProfesseur<DateNaissanceProfesseurCourant>},
    {{"LIEUNAIS", Txt, 30, "WinExportLieuNaissance", "WinImportExportLieuNaisEleve"}, DuProfesseur<LieuNaissanceProfesseurCourant>},
    {{"INSEE", Txt, 13, "WinExportNumeroInsee", "WinImportExportNumeroINSEE"}, DuProfesseur<NumeroInseeProfesseurCourant>},
    {{"DISCRECRUT", Txt, 26, "WinExportDisciplineRecrutement", "WinImportExportDisciplineRecrut"}, DuProfesseur<DisciplineInfosProfesseurCourant>},
    {{"DATEAFFECT", Txt, 10, "WinExportDateAffectation", "WinImportExportDateAffectation"}, DuProfesseur<DateAffectationInfosProfesseurCourant>},
    {{"MODAFFECT", Txt, 25, "WinExportModaliteAffectation", "WinImportExportModaliteAffectation"}, DuProfesseur<ModaliteAffectationInfosProfesseurCourant>},
    {{"MODSERV", Txt, 25, "WinExportModaliteService", "WinImportExportModaliteService"}, DuProfesseur<ModaliteServiceInfosProfesseurCourant>},
    {{"DATEINSP", Txt, 10, "WinExportDateInspection", "WinImportExportDateInspection"}, DuProfesseur<DateInspectionInfosProfesseurCourant>},
    {{"NOTEINSP", Txt, 6, "WinExportNoteInspection", "WinImportExportNoteInspection"}, DuProfesseur<TexteNoteInspectionProfesseurCourant>},
    {{"GRADE", Txt, 25, "WinExportGrade", "WinImportExportGradeC"}, DuProfesseur<GradeInfosProfesseurCourant>},
    {{"DATEGRADE", Txt, 10, "WinExportDateGrade", "WinImportExportDateGradeC"}, DuProfesseur<DateGradeInfosProfesseurCourant>},
    {{"ECHELONGRADE", Txt, 2, "WinExportEchelonGrade", "WinImportExportEchelonGrade"}, DuProfesseur<EchelonGradeInfosProfesseurCourant>},
    {{"DATEENTREEECHELON", Txt, 10, "WinExportDateEntreeEchelon", "WinImportExportDateEntreeEchelonC"}, DuProfesseur<DateEntreeEchelonProfesseurCourant>},
    {{"DIPLOME", Txt, 60, "WinExportDiplome", "WinImportExportProfesseurDiplomeC"}, DuProfesseur<DiplomeProfesseurCourant>},
    {{"FONCTION", Txt, 25, "WinExportFonction", "WinImportExportProfesseurFonction"}, DuProfesseur<FonctionProfInfosProfesseurCourant>},
    {{"SUPPORT", Txt, 10, "WinExportSupport", "WinImportExportProfesseurSupport"}, DuProfesseur<SupportInfosProfesseurCourant>},
    {{"NATURESUPPORT", Txt, 25, "WinExportNatureSupport", "WinImportExportProfesseurNatureSupport"}, DuProfesseur<NatureSupportInfosProfesseurCourant>},
};

} // namespace exports_ressources

// The columns come from ColonnesProfesseur, which holds each column with its reader, so a column
// added there is both declared and written.
template <>
void TExportEnColonnesProfesseur::DeclarerColonnes()
{
    // DISC, DISCRECRUT, NOTEINSP and SMS hold their longest value (code, blanks and label; 100.00; the
    // translated true or false): a narrower column cut every value.
    TExportationEnColonnes::DeclarerColonnes(exr::ColonnesProfesseur);
    // SMS is declared with width 0 and gets its real width here. This must follow the declaration,
    // as setting the width of an unknown column does nothing.
    FixerLargeurColonne("SMS", exr::LargeurDesTextes({"WinConst/Vrai", "WinConst/Faux"}));
}

template <>
void TExportEnColonnesProfesseur::CommencerParcours()
{
    // The extracted teachers, in the order of the sort state held for teachers.
    OuvrirListe(EtatTriListes().TriProfesseurs, SourceProfesseurs::Extraits);
}

template <>
bool TExportEnColonnesProfesseur::Suivant(TExport& exportation)
{
    return EcrireLigneSuivante(NombreLignesProfesseurs(FContenu), [&](uint32_t numero) {
        const uint32_t professeur = ProfesseurALaPosition(FContenu, numero);
        // Taken before the two reads below, so that the teacher and identity records they set are
        // still the current ones when the columns are read.
        const std::string hsa = exr::HSA(professeur);
        // Read only: a teacher without identity record gets empty identity columns and the base stays as it is.
        if (professeur == 0 || !AccederProfesseurDeLigne(FContenu, numero) ||
            !LireInfosProfesseurPourLecture(professeur))
            return false;
        const TProfesseur& p = *cadre::Article<TProfesseur>(TableProfesseur);
        // The braces evaluate from left to right, and only after the tests above, so a refused
        // teacher takes no number. The occupation is read here as a text, before any column reader
        // runs.
        const exr::TLigneProfesseur l{p, ++FCompteur, hsa, exr::Occupation(0)};
        // The readers run in the order of the table, for every declared column whether or not the
        // user chose it.
        EcrireColonnes(exportation, exr::ColonnesProfesseur, l);
        return true;
    });
}

// ---- Students

namespace exports_ressources {

// This array and the two below are read with the same index, as are the values of
// ValeursResponsables: an entry added, removed or moved must change at the same place in all four.
// Each holds 16 entries.
constexpr const char* ColonnesResponsable[] = {"CIV",      "NOM",        "PRENOM", "ADRESSE1", "ADRESSE2",
                                               "ADRESSE3", "ADRESSE4",   "CODEPOSTAL", "VILLE", "PAYS",
                                               "EMAIL",    "TEL",        "TELPORT", "TELAUTRE", "DESTCONVO",
                                               "SMS"};
// The width at index 14 is 1 because DESTCONVO holds "1" or "0", and the last is 3 for the "OUI"
// or "NON" of SMS.
constexpr int32_t LargeursResponsable[] = {6, 20, 25, 32, 32, 32, 32, 5, 30, 30, 50, 20, 20, 20, 1, 3};
// Ends of the translation keys: DeclarerColonnes puts "WinExportResp" and the rank before them.
// The entry for PAYS is not used, as that column builds its key apart.
constexpr const char* ClesResponsable[] = {"Civilite", "Nom",      "Prenoms",  "Adresse1",   "Adresse2",
                                           "Adresse3", "Adresse4", "CodePostal", "Ville",    "",
                                           "Email",    "Telephone", "TelPortable", "TelAutre",
                                           "DestinataireConvocations", "AccepteSMS"};

// The guardian columns of rank 1 or 2 ("CIVR1"...), their values empty when `valeurs` is.
void EcrireResponsable(TExport& exportation, int rang, const std::vector<std::string>& valeurs)
{
    // Index 11 with rank 2 writes the column "TELR2". The list must be empty or hold one value per
    // column, as it is indexed without a test. All the columns of the rank are written, so a
    // student without this guardian gets blanks.
    for (size_t i = 0; i < std::size(ColonnesResponsable); ++i)
        TExportationEnColonnes::EcrireTexte(exportation, std::string(ColonnesResponsable[i]) + "R" + std::to_string(rang),
                                            valeurs.empty() ? std::string() : valeurs[i]);
}

// The values of guardians 1 and 2 of the student, from its one link; empty for a guardian it has not.
std::array<std::vector<std::string>, 2> ValeursResponsables(uint32_t eleve)
{
    // Index 0 holds guardian 1 and index 1 guardian 2. A guardian keeps its rank even when the
    // other is absent: a student with only a second one fills the "R2" columns.
    std::array<std::vector<std::string>, 2> valeurs;
    if (!ChercherResponsablesEleve(eleve))
        return valeurs;
    // The link is copied, so the reads of the guardian table below cannot change it.
    const TResponsablesEleve lien = *cadre::Article<TResponsablesEleve>(TableResponsablesEleve);
    void* h = cadre::Handle(TableResponsable);
    for (int rang = 1; rang <= 2; ++rang) {
        const uint32_t responsable = rang == 1 ? lien.Responsable1 : lien.Responsable2;
        // Whether a guardian is convened belongs to the link with the student, while the SMS
        // choice below belongs to the guardian's own record and is the same for all the students
        // linked to it.
        const bool convoque = (rang == 1 ? lien.Responsable1Convoque : lien.Responsable2Convoque) != 0;
        // The list of this rank stays empty, and EcrireResponsable then writes blanks.
        if (responsable == 0 || h == nullptr || !XiLireArticle(h, responsable))
            continue;
        const TResponsable& r = *cadre::Article<TResponsable>(TableResponsable);
        // In the order of ColonnesResponsable: from title and names to addresses, country,
        // telephones, DESTCONVO and SMS.
        valeurs[size_t(rang - 1)] = {
            LibelleCiviliteResponsableCourant(), NomResponsableCourant(), PrenomsResponsableCourant(),
            AdresseResponsableCourant(1), AdresseResponsableCourant(2), AdresseResponsableCourant(3),
            AdresseResponsableCourant(4), CodePostalResponsableCourant(), LibelleVilleResponsableCourant(),
            NomPaysResponsableCourant(), EMailResponsableCourant(), TelephoneResponsableCourant(),
            TelephonePortableResponsableCourant(), AutreTelephoneResponsableCourant(), convoque ? "1" : "0",
            r.AvecSMS != 0 ? "OUI" : "NON"};
    }
    return valeurs;
}

} // namespace exports_ressources

namespace exports_ressources {

// A student's row: a copy of its record, its number in the export; the record is read again before each text
// of the current student, the texts before having moved it.
struct TLigneEleve {
    // Refers to the copy Suivant holds, so the columns read from E need no new read of the
    // student, unlike those made through DeLEleve.
    const TEleve& E;
    int32_t Numero;
    void* Table;
    uint32_t Eleve;
};
// Like DuProfesseur, but it first makes the student current again, because a column written before
// may have moved the table. The order of the columns can thus change freely.
template <std::string (*Lire)()>
VC DeLEleve(const TLigneEleve& l)
{
    XiLireArticle(l.Table, l.Eleve);
    return Lire();
}
// The rank is a template argument because a column holds a plain function without data: the table
// names one function per rank, from 1 to 6. A student with fewer options gets empty texts.
template <uint32_t Rang>
VC OptionDeLEleve(const TLigneEleve& l)
{
    const uint32_t matiere = MatiereDeEleveAuRang(l.Eleve, Rang);
    return matiere == 0 ? std::string() : LibelleMatiere(matiere);
}

// SEXE holds the translated sex whole (set when declared), the SMS columns "OUI" and "NON".
const TExportationEnColonnes::TColonneLue<TLigneEleve> ColonnesEleve[] = {
    {{"NUMERO", Ent, 7, "WinExportNoProfesseur", "WinExportNumero"}, [](const TLigneEleve& l) -> VC { return l.Numero; }},
    {{"NOM", Txt, 26, "WinExportNomEleve", "WinExporNom"}, DeLEleve<NomEleveCourant>},
    {{"PRENOM", Txt, 26, "WinExportPrenomEleve", "WinExporPrenom"}, DeLEleve<PrenomEleveCourant>},
    {{"DATENAIS", Txt, 11, "WinExportDateNaissanceEleve", "WinImportExportDateNaisEleve"}, [](const TLigneEleve& l) -> VC { return exr::Date(l.E.Date); }},
    {{"CLASSE", Txt, 17, "WinExportClasseEleve", "WinExporClasse"}, DeLEleve<NomClasseEleveCourant>},
    {{"SEXE", Txt, 0, "WinExportSexeEleve", "WinExporSexe"}, [](const TLigneEleve& l) -> VC { return TraduireCle(l.E.Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM"); }},
    {{"LIEUNAIS", Txt, 31, "WinExportLieuNaissanceEleve", "WinImportExportLieuNaisEleve"}, [](const TLigneEleve& l) -> VC { return l.E.Lieu == 0 ? std::string() : LibelleLieu(l.E.Lieu); }},
    {{"NATIONALITE", Txt, 31, "WinExportNationaliteEleve", "WinExporNationalite"}, [](const TLigneEleve& l) -> VC { return l.E.PaysNat == 0 ? std::string() : NationalitePays(l.E.PaysNat); }},
    {{"NUMNATIONAL", Txt, 17, "WinExportNumeroNationalEleve", "WinExporNoNational"}, DeLEleve<NumeroNationalEleveCourant>},
    {{"EMAIL", Txt, 61, "WinExportEmailEleve", "WinExporEmail"}, DeLEleve<EmailEleveCourant>},
    {{"FORMATION", Txt, 41, "WinExportFormationEleve", "WinExporFormation"}, [](const TLigneEleve& l) -> VC { return l.E.MEF == 0 ? std::string() : LibelleLongMEF(l.E.MEF); }},
    {{"REDOUBLANT", Txt, 1, "WinExportRedoublantEleve", "WinExporRedoublant"}, [](const TLigneEleve& l) -> VC { return l.E.Redoublant != 0 ? "1" : "0"; }},
    {{"REGIME", Txt, 41, "WinExportRegime", "WinExporRegime"}, DeLEleve<LibelleRegimeEleveCourant>},
    {{"OPTION1", Txt, 30, "WinExportOption1Eleve", "WinExporOption1"}, OptionDeLEleve<1>},
    {{"OPTION2", Txt, 30, "WinExportOption2Eleve", "WinExporOption2"}, OptionDeLEleve<2>},
    {{"OPTION3", Txt, 30, "WinExportOption3Eleve", "WinExporOption3"}, OptionDeLEleve<3>},
    {{"OPTION4", Txt, 30, "WinExportOption4Eleve", "WinExporOption4"}, OptionDeLEleve<4>},
    {{"OPTION5", Txt, 30, "WinExportOption5Eleve", "WinExporOption5"}, OptionDeLEleve<5>},
    {{"OPTION6", Txt, 30, "WinExportOption6Eleve", "WinExporOption6"}, OptionDeLEleve<6>},
    {{"SMS", Txt, 3, "WinExportAccepteSMSEleve", "WinExporAccepteSMSEleve"}, [](const TLigneEleve& l) -> VC { return l.E.AvecSMS != 0 ? "OUI" : "NON"; }},
    {{"TELELEVE", Txt, 20, "WinExportTelephoneEleve", "WinExporTelephoneEleve"}, DeLEleve<TelephoneEleveCourant>},
    {{"ADRESSE1ELEVE", Txt, 32, "WinExportAdresse1Eleve", "WinExporAdresse1Eleve"}, DeLEleve<Adresse1EleveCourant>},
    {{"ADRESSE2ELEVE", Txt, 32, "WinExportAdresse2Eleve", "WinExporAdresse2Eleve"}, DeLEleve<Adresse2EleveCourant>},
    {{"ADRESSE3ELEVE", Txt, 32, "WinExportAdresse3Eleve", "WinExporAdresse3Eleve"}, DeLEleve<Adresse3EleveCourant>},
    {{"ADRESSE4ELEVE", Txt, 32, "WinExportAdresse4Eleve", "WinExporAdresse4Eleve"}, DeLEleve<Adresse4EleveCourant>},
    {{"CODEPOSPTALELEVE", Txt, 5, "WinExportCodePostalEleve", "WinExporCodePostalEleve"}, DeLEleve<CodePostalEleveCourant>},
    {{"VILLEE", Txt, 30, "WinExportVilleEleve", "WinExporVilleEleve"}, DeLEleve<LibelleVilleEleveCourant>},
    {{"PAYSE", Txt, 30, "WinExportationEnColonnesDataPays", nullptr}, DeLEleve<LibellePaysEleveCourant>},
};

} // namespace exports_ressources

template <>
void TExportEnColonnesEleve::DeclarerColonnes()
{
    TExportationEnColonnes::DeclarerColonnes(exr::ColonnesEleve);
    // SEXE is declared with width 0. It gets the longer of the two translated texts, and at least
    // 5 characters: texts of 8 and 7 characters give 8, texts of 3 and 4 give 5.
    FixerLargeurColonne("SEXE", std::max(5, exr::LargeurDesTextes({"WinAffEleveF", "WinAffEleveM"})));
    // The guardian columns are declared after the student's own, all those of guardian 1 and then
    // those of guardian 2, which is also their default order.
    for (int rang = 1; rang <= 2; ++rang) {
        const std::string r = std::to_string(rang);
        for (size_t i = 0; i < std::size(exr::ColonnesResponsable); ++i) {
            // The name is built as in EcrireResponsable; the two must stay alike, or the values
            // would find no field.
            const std::string nom = std::string(exr::ColonnesResponsable[i]) + "R" + r;
            // The country has a key per rank, such as "WinExportationEnColonnesDataPaysR1", and no
            // title, so TitreColonne puts the label in capitals.
            if (std::string_view(exr::ColonnesResponsable[i]) == "PAYS") {
                DeclarerColonne(nom, exr::Txt, exr::LargeursResponsable[i], std::string(),
                                TraduireCle("WinExportationEnColonnesDataPaysR" + r));
                continue;
            }
            // Rank 1 and the first entry give "WinExportResp1Civilite". One translation serves as
            // both title and label.
            const std::string cle = "WinExportResp" + r + exr::ClesResponsable[i];
            DeclarerColonne(nom, exr::Txt, exr::LargeursResponsable[i], TraduireCle(cle), TraduireCle(cle));
        }
    }
}

template <>
void TExportEnColonnesEleve::CommencerParcours()
{
    // Only the numbers of the extracted students are gathered here; Suivant reads each record by
    // its number. The walk thus keeps its place although the row's readers move the student table.
    FRang = 0;
    FEleves.clear();
    FTables.emplace();
    ParcourirElevesExtraits([&] {
        if (void* h = cadre::Handle(TableEleve))
            FEleves.push_back(XiNumeroCourant(h));
        return false;
    });
}

template <>
bool TExportEnColonnesEleve::Suivant(TExport& exportation)
{
    void* h = cadre::Handle(TableEleve);
    if (h == nullptr)
        return false;
    // The count announced is that of the whole table, which may exceed the students gathered; the
    // end of the walk then sets the bar to it.
    if (FRang == 0 && FCompteur == 0)
        FixerNombreAExporter(static_cast<int32_t>(XiNombreArticles(h)));
    while (FRang < FEleves.size()) {
        // The rank moves on before the read, so a student that cannot be read is not tried again,
        // and the remark below gives its place counted from 1.
        const uint32_t eleve = FEleves[FRang++];
        if (!XiLireArticle(h, eleve)) {
            SignalerLigneRefusee(TraduireCleFormat("ExportColonnesLigneNumero_D", {int32_t(FRang)}));
            continue;
        }
        // A copy, because the columns read the student table again while they are written and the
        // row must keep its values.
        const TEleve e = *cadre::Article<TEleve>(TableEleve);
        EcrireColonnes(exportation, exr::ColonnesEleve, exr::TLigneEleve{e, ++FCompteur, h, eleve});
        // Found from the student's number, not from the current record, so it does not matter
        // where the columns above left the tables.
        const auto responsables = exr::ValeursResponsables(eleve);
        // Both ranks are written for each student, with blanks for a missing guardian.
        for (int rang = 1; rang <= 2; ++rang)
            exr::EcrireResponsable(exportation, rang, responsables[size_t(rang - 1)]);
        return true;
    }
    return false;
}

// ---- Courses

namespace exports_ressources {

// The columns of the course rows, in declaration order; NUMERO apart.
constexpr const char* ColonnesCours[] = {"DUREE",  "PERIODE",  "PROFESSEUR", "CODEMAT", "LIBELLEMAT",
                                         "CLASSE", "SALLE",    "DISC",       "ALT",     "MODALITE",
                                         "COENS",  "PONDERATION", "JOUR",    "HEURE"};
// These ranks index both ColonnesCours and the texts of a row, from Duree = 0 to Heure = 13, so
// the two lists must keep the same order.
enum RangCours { Duree, Periode, Professeur, CodeMat, LibelleMat, Classe, SalleCours, Disc, Alt, Modalite, CoEns,
                 Ponderation, Jour, Heure };

// Returns null for an unknown genre. The callers test for null before they read, so such a genre
// names nothing.
void* TableDuGenre(uint8_t genre)
{
    switch (genre) {
    case 0: return cadre::Handle(TableProfesseur);
    case 1: return cadre::Handle(groupes::TableGroupe);
    case 2: return cadre::Handle(TableClasse);
    case 3: return cadre::Handle(TablePartieDeClasse);
    case 4: return cadre::Handle(TableSalle);
    default: return nullptr;
    }
}

// The first index a table declares: its names (a part's partition then name).
constexpr int32_t IndexDesNoms = 3;

} // namespace exports_ressources

template <>
void TExportEnColonnesCours::DeclarerColonnes()
{
    exr::DeclarerColonnesDeSection(*this, NomSectionDeClasse());
    Options.Ajouter("NOMSCOMPLETS", ValeurBooleen(false));
    Options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine("+"));
    // The option holds the lasting identifier of a period, not its record number;
    // CommencerParcours turns it into a record. The default is the whole year.
    Options.Ajouter("NUMEROPERIODE", ValeurCardinal(IdentPeriodeAnneeComplete()));
}

namespace exports_ressources {

// The resources of the genre linked to the current course within the weeks (2: groups, classes and parts).
std::string NomsRessourcesDeGenreDuCours(uint8_t genre, const TOptionsNommage& options, const std::string& separateur,
                                         const TypeDomaineHebdomadaire& semaines)
{
    // The course is kept as a number, so the links are still looked up for the right course once
    // other tables have moved.
    const uint32_t cours = CoursCourant();
    std::string texte;
    // Teachers and rooms come from a single table, in the order the links give. A record that
    // cannot be read is left out of the text.
    if (genre != 2) {
        void* h = exr::TableDuGenre(genre);
        for (uint32_t r : RessourcesDeGenreDuCours(cours, genre, semaines))
            if (h != nullptr && XiLireArticle(h, r))
                AjouterNomRessourceCourante(genre, options, separateur, texte);
        return texte;
    }
    // Groups, then classes, then parts, each in name order; a class or part a group of the course brings is
    // not named again.
    std::map<std::pair<uint8_t, uint32_t>, bool> nommees;
    // Groups must come first: naming one marks its components, and the turns for classes and parts
    // then skip those. A course with the group G1 of 6C and 6D, the class 6C and the class 6E
    // gives "G1+6E", or "G1{6C+6D}+6E" with components.
    for (uint8_t g : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
        void* h = exr::TableDuGenre(g);
        if (h == nullptr)
            continue;
        std::vector<std::pair<uint32_t, uint32_t>> positions;
        // The position in the index of names serves as the sort key, so no name has to be read or
        // compared here.
        for (uint32_t r : RessourcesDeGenreDuCours(cours, g, semaines))
            positions.emplace_back(XiPositionDeArticle(h, r, exr::IndexDesNoms), r);
        // Sorting brings equal pairs side by side, which the removal of duplicates needs since it
        // compares neighbours only.
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        for (const auto& [position, r] : positions) {
            // Looking up a resource not seen before adds it as not named. The key holds the genre
            // too, because a class and a part may have the same number.
            if (nommees[{g, r}] || !XiLireArticle(h, r))
                continue;
            nommees[{g, r}] = true;
            AjouterNomRessourceCourante(g, options, separateur, texte);
            // The components are marked whether or not the braces named them, so a class brought
            // by a group is left out even when only the group's own name is written.
            if (g == 1)
                ParcourirComposantesDuGroupeCourant(
                    [&](const TVisiteRessource& visite) {
                        nommees[{visite.Genre, visite.Ressource}] = true;
                        return false;
                    },
                    nullptr);
        }
    }
    return texte;
}

// A list of resources past the cap is cut after its last whole name, and the cut of row NUMERO reported.
std::string BornerRessources(std::string texte, const std::string& separateur, int32_t numero,
                             std::vector<std::string>& remarques)
{
    constexpr size_t LongueurMaxRessources = TExportEnColonnesCours::LongueurMaxRessources;
    // Measured in characters; a text of exactly the cap is kept whole.
    if (NombreDeCaracteres(texte) <= LongueurMaxRessources)
        return texte;
    // If the cap were 10, "AB+CDE+FGHI" would first be cut to "AB+CDE+FGH", then at its last "+",
    // giving "AB+CDE" without the broken name.
    std::string coupe = PremiersCaracteres(texte, LongueurMaxRessources);
    // Without a separator there is no end of name to look for, and the text stays cut at the cap.
    // The same holds when the first name alone is longer than the cap.
    const size_t fin = separateur.empty() ? std::string::npos : coupe.rfind(separateur);
    if (fin != std::string::npos)
        coupe.resize(fin);
    remarques.push_back(TraduireCleFormat("ExportColonnesRessourcesCoupees_DD",
                                          {numero, int32_t(LongueurMaxRessources)}));
    return coupe;
}

} // namespace exports_ressources

// Builds all the rows before the first call of Suivant. The choice of courses depends on flags
// computed for the exported period, and these are put back as soon as this method ends. The order
// is therefore fixed: compute the flags, gather the course numbers, build the texts, restore.
template <>
void TExportEnColonnesCours::CommencerParcours()
{
    FRang = 0;
    FLignes.clear();
    FTables.emplace();
    // The flags follow the main window's period again on every way out.
    struct Retour {
        int32_t& Compteur;
        ~Retour()
        {
            // The rows already carry their numbers by then, so the counter is free to go back to
            // 0.
            Compteur = 0;
            CalculerCoursDansDomaine();
        }
    } retour{FCompteur};
    const uint32_t identPeriode = Options.LireCardinal("NUMEROPERIODE", IdentPeriodeAnneeComplete());
    const uint32_t periode = PeriodeDIdent(identPeriode);
    // An identifier that leads to no existing period gives weeks 1 to 52 and leaves the flags out
    // of the choice below.
    const bool lue = periode != 0 && PeriodeExiste(periode);
    FSemaines = lue ? DomaineSemainesPeriode(periode) : TypeDomaineHebdomadaire::DeA(1, 52);
    // Must come before the walk of the index, which reads the DansDomaine flag this computes.
    if (lue)
        CalculerCoursDansDomainePourPeriode(periode);
    // The pointer is used both as the handle given to the reads and as the view of the current
    // course: after each read its fields are those of the new record.
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return;
    // The row of the current course (a simple course or a session).
    const auto ajouterLigneCours = [this] {
        // A reference to the current course, so its fields are right only after the course has
        // been read again.
        const TCours& c = *TableCoursCourante();
        TLigne ligne;
        // The remarks on cut lists quote this same number, so the user can find the row.
        ligne.Numero = ++FCompteur;
        ligne.Textes.resize(std::size(exr::ColonnesCours));
        auto& t = ligne.Textes;
        const bool complets = exr::NomsComplets(Options);
        TOptionsNommage nommage;
        nommage.AvecPrenom = true;
        // One option drives both: full names show the components of groups and the complete form
        // of parts. First names of teachers are always asked for.
        nommage.AvecComposantes = nommage.PartieComplete = complets;
        const std::string separateur = exr::Separateur(Options);
        const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
        const uint32_t cours = CoursCourant();
        // Makes this course current again by its number. It is called between the texts because
        // looking up names and links may move the course table, and the next text would then
        // describe another course.
        const auto relire = [&] { XiLireArticle(TableCoursCourante(), cours); };
        TexteDureeCoursCourant(t[exr::Duree]);
        // The call needs this variable to return a second result, which the row does not use.
        bool fixe = false;
        t[exr::Periode] = TexteFrequenceCoursCourant(fixe);
        // The links are limited to the weeks of the exported period, so a teacher or class linked
        // only outside them is not named.
        const auto noms = [&](uint8_t genre) {
            return exr::NomsRessourcesDeGenreDuCours(genre, nommage, separateur, FSemaines);
        };
        // Teachers and classes have a cap of their own with a remark when they are cut; the other
        // texts are cut further down without one.
        t[exr::Professeur] = exr::BornerRessources(noms(0), separateur, FCompteur, Remarques);
        relire();
        t[exr::CodeMat] = CodeMatiere(c.Matiere);
        t[exr::LibelleMat] = LibelleMatiere(c.Matiere);
        t[exr::Classe] = exr::BornerRessources(noms(2), separateur, FCompteur, Remarques);
        relire();
        t[exr::SalleCours] = noms(4);
        relire();
        TexteDisciplineCoursCourant("+", t[exr::Disc]);
        // A lone "+" means that neither a code nor a label was found, and the column is left
        // empty.
        if (t[exr::Disc] == "+")
            t[exr::Disc].clear();
        // The alternation here and the weighting below are worked out over the whole year, even
        // when a shorter period is exported; only the resources follow the period.
        TexteAlternanceDuCours(1, false, annee, t[exr::Alt]);
        TexteModaliteCoursCourant(t[exr::Modalite]);
        relire();
        t[exr::CoEns] = TestCoursCourantSimple() ? "1" : "0";
        TextePonderationDuCours(annee, true, t[exr::Ponderation]);
        relire();
        TexteJourCoursCourant(t[exr::Jour]);
        TexteHeureDebutCoursCourant(t[exr::Heure]);
        // The teacher and class lists are left out because BornerRessources has bounded them
        // already, at a cap that need not be 255.
        for (size_t i = 0; i < t.size(); ++i)
            if (i != exr::Professeur && i != exr::Classe)
                t[i] = PremiersCaracteres(t[i], 255);
        // Leaves the course current for the caller, which may be in the middle of the walk over a
        // parent's sessions.
        relire();
        FLignes.push_back(std::move(ligne));
    };
    // The numbers are gathered before any row is built, because building one reads courses by
    // number and would lose the place in the index.
    std::vector<uint32_t> cours;
    // Without a period to read, the whole year: every extracted teaching course.
    for (bool ok = XiPremier(h, IndexCours::Tri); ok; ok = XiSuivant(h, IndexCours::Tri)) {
        // Stopping here instead of skipping relies on the order of the index: courses with status
        // 0 and, when a period was read, those flagged in it must come first.
        if (h->StatutCours != 0 || (lue && h->DansDomaine == 0))
            break;
        // A session is left out here because it is reached through its parent below; taking it
        // twice would write two rows for it.
        if (h->EstExtrait != 0 && h->Parente != ParenteCours::Fils)
            cours.push_back(XiNumeroCourant(h));
    }
    for (uint32_t n : cours) {
        if (!XiLireArticle(h, n))
            continue;
        // A simple course gives one row. Another course gives one row per session and none for
        // itself, so a parent with three sessions adds three rows.
        if (h->Parente == ParenteCours::Simple) {
            ajouterLigneCours();
            continue;
        }
        ParcourirCoursFilsDuCoursCourant([&] {
            ajouterLigneCours();
            return 0;
        });
    }
}

template <>
bool TExportEnColonnesCours::Suivant(TExport& exportation)
{
    // The count is exact for courses, since the rows are already built. With no row at all it is
    // announced as 0 and the walk ends at once.
    if (FRang == 0)
        FixerNombreAExporter(static_cast<int32_t>(FLignes.size()));
    if (FRang >= FLignes.size())
        return false;
    const TLigne& ligne = FLignes[FRang++];
    EcrireEntier(exportation, "NUMERO", ligne.Numero);
    // The texts were stored by RangCours, in the order of ColonnesCours, so the same index gives
    // the column and its value.
    for (size_t i = 0; i < ligne.Textes.size(); ++i)
        EcrireTexte(exportation, exr::ColonnesCours[i], ligne.Textes[i]);
    return true;
}

// ---- The family

namespace exports_ressources {

// Gives all the kinds one signature, so that their makers can stand in one table. The export is
// initialised after it is built, when the derived class can declare its columns, and then returned
// through the base class.
template <class Exportation>
std::unique_ptr<TExportationEnColonnes> Creer(const TProprietes* choixSauve)
{
    return CreerAvecProprietes<Exportation>(choixSauve);
}

} // namespace exports_ressources

// The table is built at the first call and never changes afterwards, so references and pointers to
// its members stay valid. The first text of a member is the section name looked up below, the
// second a translation key and the last the function that makes the export. The two service
// exports come from another header and join the family in the same way.
const std::vector<TMembreFamilleExports>& FamilleExportsEnColonnes()
{
    static const std::vector<TMembreFamilleExports> famille{
        {"EXP_MAT", "FicExporMatieres", &exr::Creer<TExportEnColonnesMatiere>},
        {"EXP_PROF", "WinConstProfesseurs", &exr::Creer<TExportEnColonnesProfesseur>},
        {"EXP_GRP", "WinConstGroupes", &exr::Creer<TExportEnColonnesGroupe>},
        {"EXP_CLAS", "WinConstClasses", &exr::Creer<TExportEnColonnesClasse>},
        {"EXP_SAL", "WinConstSalles", &exr::Creer<TExportEnColonnesSalle>},
        {"EXP_CRS", "FicExporCours", &exr::Creer<TExportEnColonnesCours>},
        {"EXP_S_E", "FicExporServicesParEnseignant", &exr::Creer<TExportEnColonnesServicesParDiscipline>},
        {"EXP_S_C", "FicExporServicesParClasses", &exr::Creer<TExportEnColonnesServicesParClasse>},
        {"EXP_ELEV", "WinConstEleves", &exr::Creer<TExportEnColonnesEleve>},
    };
    return famille;
}

// Unlike the names of columns, the section is compared with its case: "exp_mat" finds nothing. The
// result points into the fixed table and must not be freed; it is null for an unknown section,
// which the caller has to test.
const TMembreFamilleExports* MembreFamilleExports(const std::string& nomSection)
{
    for (const TMembreFamilleExports& m : FamilleExportsEnColonnes())
        if (nomSection == m.NomSection)
            return &m;
    return nullptr;
}
