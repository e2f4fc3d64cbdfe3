/*
 * Builds the display names of resources, keeps the flags that decide whether a list shows them,
 * and applies changes to the resources selected in the lists. Most work is done on the current
 * record of a genre's table: functions taking a record number open a position guard, read the
 * record, then call their counterpart for the current record. The shared display state steers the
 * form of names and what counts as visible, while the shared hooks give access to the list
 * windows. A typical command turns the selected elements into genre and record pairs, asks for the
 * new value, confirms, makes each record current again before writing, then re-sorts and
 * refreshes. That second read matters because locating elements moves the tables.
 */
#include "model/records/WinAffRessource.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/MesureTexte.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <algorithm>

// The single instance is built at the first call and handed out by reference, so a write made
// through it is seen by the next reader.
EtatAffichageRessources& EtatAffRessource()
{
    static EtatAffichageRessources etat;
    return etat;
}

// The hooks start with a null Selection pointer, which is not owned here; callers in this code
// test it before use.
CrochetsAffRessource& CrochetsDeAffRessource()
{
    static CrochetsAffRessource crochets;
    return crochets;
}

// Classes and class parts share one list, so the result cannot be turned back into a resource
// genre: Classe and Partie both give Classes. A genre without a list gives Aucun.
uint8_t GenreAffichageDeGenreRessource(uint8_t genre)
{
    switch (genre) {
    case GenreRessource::Professeur:
        return GenreAffichage::Professeurs;
    case GenreRessource::Groupe:
        return GenreAffichage::Groupes;
    case GenreRessource::Classe:
    case GenreRessource::Partie:
        return GenreAffichage::Classes;
    case GenreRessource::Salle:
        return GenreAffichage::Salles;
    default:
        return GenreAffichage::Aucun;
    }
}

bool EstGenreDAffichageDeRessources(uint8_t genreAffichage)
{
    return genreAffichage == GenreAffichage::Professeurs || genreAffichage == GenreAffichage::Classes ||
           genreAffichage == GenreAffichage::Groupes || genreAffichage == GenreAffichage::Salles;
}

// ---- Names ----------------------------------------------------------------------------------------

namespace {

const std::string Retrait(6, ' ');

// Reads the position left by earlier calls and gives 0 when the genre has no table, so the caller
// must have made the wanted record current first.
uint32_t RessourceCourante(uint8_t genre)
{
    void* table = TableDeGenreRessource(genre);
    return table ? XiNumeroCourant(table) : 0;
}

// The current class part as the class list names it in its mode: with its partition in mode 1, plain in
// mode 2; outside its class (no indent) with the class's name as well.
std::string NomPartieSelonMode(int32_t mode, bool retrait)
{
    // Mode 0 keeps form 0 with or without the indent, which makes it the last fallback when a name
    // has to be shortened.
    int32_t forme = 0;
    if (mode == 1)
        forme = retrait ? 1 : 3;
    else if (mode == 2)
        forme = retrait ? 0 : 2;
    return (retrait ? Retrait : std::string()) + NomPartieCourante(forme);
}

} // namespace

// Each form parameter serves one genre: formeProfesseur for teachers, formePartie for class parts.
// The other genres have a single form and ignore both.
void NomRessourceCourante(uint8_t genre, int32_t formeProfesseur, int32_t formePartie, std::string& texte)
{
    // Bit 7 is masked off before the choice: 0x83 is handled as 3.
    switch (genre & 0x7F) {
    case GenreRessource::Professeur:
        texte = NomCompletProfesseurCourant(formeProfesseur);
        break;
    case GenreRessource::Groupe:
        texte = groupes::NomGroupeCourant();
        break;
    case GenreRessource::Classe:
        texte = NomClasseCourante();
        break;
    case GenreRessource::Partie:
        texte = NomPartieCourante(formePartie);
        break;
    case GenreRessource::Salle:
        texte = NomSalleCourante();
        break;
    default:
        break;
    }
}

void NomRessource(uint8_t genre, uint32_t ressource, int32_t formeProfesseur, std::string& texte, int32_t formePartie)
{
    texte.clear();
    void* table = TableDeGenreRessource(genre);
    if (!table || ressource == 0)
        return;
    // The guard must exist before the read, because reading moves the table; when it goes out of
    // scope the caller finds its own current record again.
    XiPositionGuard garde(table);
    if (XiLireArticle(table, ressource))
        NomRessourceCourante(genre, formeProfesseur, formePartie, texte);
}

// The form given here only affects teachers; class parts are named in form 2 whatever the caller
// passes.
void NomRessourceCouranteSousForme(uint8_t genre, int32_t forme, std::string& texte)
{
    NomRessourceCourante(genre, forme, 2, texte);
}

// Takes one of four paths: a bare group name in the services workgroup, the plain name, a class
// part named by mode, or a class indented under another genre's list. Width only matters when a
// measurer is given, and the final fitting then applies to whichever path was taken.
void NomRessourceCouranteAffichable(uint8_t genre, const TMesureTexte* mesure, int32_t largeur, std::string& texte,
                                   const std::string& suffixe, bool retrait, int32_t forme)
{
    texte.clear();
    const EtatAffichageRessources& etat = EtatAffRessource();
    const uint8_t g = genre & 0x7F;
    // This path comes first because a group would otherwise fall into the next one and receive the
    // suffix; here the name stays alone, without suffix or indent.
    if (etat.GroupeDeTravail == GroupeDeTravailAff::Services && g == GenreRessource::Groupe) {
        texte = groupes::NomGroupeCourant();
    } else if (g == etat.GenreListeDessinee || (g != GenreRessource::Classe && g != GenreRessource::Partie)) {
        // Reached for the genre of the list being drawn and for anything that is neither a class
        // nor a class part. The indent is not applied, so a class is flush left in the class list
        // and can be indented elsewhere.
        NomRessourceCouranteSousForme(genre, forme, texte);
        texte += suffixe;
    } else if (g == GenreRessource::Partie) {
        int32_t mode = etat.ModeNommageParties;
        texte = NomPartieSelonMode(mode, retrait) + suffixe;
        // Too wide: the shorter forms in turn.
        while (mesure && mode != 0 && mesure->LargeurTexte(texte) >= largeur) {
            // The modes go 1, 2, 0 and the loop stops at 0, so there are at most two shortenings.
            // With a width of 100, a mode 1 name measuring 130 and a mode 2 name measuring 100 are
            // both refused, since equality counts as too wide, and the mode 0 name is taken
            // without being measured here.
            mode = mode == 1 ? 2 : 0;
            texte = NomPartieSelonMode(mode, retrait) + suffixe;
        }
    } else {
        std::string nom;
        NomRessourceCouranteSousForme(genre, forme, nom);
        texte = (retrait ? Retrait : std::string()) + nom + suffixe;
    }
    // Handles what the shorter forms could not solve, including a mode 0 name that is still too
    // wide.
    if (mesure)
        texte = mesure->AjusterTexte(texte, largeur);
}

// The last parameters are not in the order used by the version for the current record: here the
// width comes last, there it follows the measurer. Both the form and the width are int32_t, so
// swapping them compiles silently.
void NomRessourceAffichable(uint8_t genre, uint32_t ressource, const TMesureTexte* mesure, std::string& texte,
                            const std::string& suffixe, bool retrait, int32_t forme, int32_t largeur)
{
    texte.clear();
    void* table = TableDeGenreRessource(genre);
    if (!table || ressource == 0)
        return;
    XiPositionGuard garde(table);
    if (XiLireArticle(table, ressource))
        NomRessourceCouranteAffichable(genre, mesure, largeur, texte, suffixe, retrait, forme);
}

// With no measurer the width of 0 is never looked at, so the name comes back at its full length.
void NomRessourceCouranteDansListe(uint8_t genre, int32_t forme, bool retrait, std::string& texte)
{
    NomRessourceCouranteAffichable(genre, nullptr, 0, texte, std::string(), retrait, forme);
}

void NomRessourceDansListe(uint8_t genre, uint32_t ressource, int32_t forme, std::string& texte, bool retrait)
{
    NomRessourceAffichable(genre, ressource, nullptr, texte, std::string(), retrait, forme, 0);
}

void AjouterNomRessourceCouranteAuTexte(uint8_t genre, bool simple, const TypeDomaineHebdomadaire& semaines,
                                        std::string& texte, uint8_t& genresVus)
{
    // The mask has eight bits, so only genres 0 to 7 can be marked; genre 3 sets the value 8. A
    // higher genre is still named but leaves no mark.
    if (genre < 8)
        genresVus |= uint8_t(1u << genre);
    // The separator depends only on the text already present, so a caller that starts with a
    // heading in the text gets a comma after it.
    if (!texte.empty())
        texte += ", ";
    std::string nom;
    if (simple) {
        NomRessourceCourante(genre, 0, 0, nom);
        texte += nom;
    } else {
        NomRessourceCouranteAffichable(genre, nullptr, 0, nom, std::string(), false, 2);
        // The naming mode only governs the marks of class parts; groups get their brackets in
        // every mode. In mode 0 a group G1 followed by a part P1 held twice gives "[G1], <P1>
        // (2)".
        const bool marques = EtatAffRessource().ModeNommageParties == 0;
        if (genre == GenreRessource::Groupe)
            texte += "[" + nom + "]";
        else if (genre == GenreRessource::Partie && marques)
            texte += "<" + nom + ">";
        else
            texte += nom;
    }
    // The count within the course is made only for a resource that has several occurrences, and it
    // needs the current course and the resource's record to be in place. A count of 0 or 1 adds
    // nothing to the text.
    if (NombreDOccurencesRessourceCourante(genre) > 1) {
        const uint32_t n =
            NombreOccurrencesRessourceDansCoursCourant(genre, RessourceCourante(genre), semaines, false);
        if (n > 1)
            texte += " (" + std::to_string(n) + ")";
    }
}

bool AjouterNomRessourceVisiteeAuTexte(const TVisiteRessource& visite)
{
    // The visit carries an untyped pointer, so the walk must have been started with a
    // TTexteRessources; any other type would be misread here. A null pointer skips the visit.
    auto* t = static_cast<TTexteRessources*>(visite.Donnees);
    if (t)
        AjouterNomRessourceCouranteAuTexte(visite.Genre, t->Simple, t->Semaines, t->Texte, t->GenresVus);
    return false;
}

// The list stays sorted and free of duplicates, so a resource met through two relations is entered
// once. Without a current relation the list is left as it is.
bool AjouterRessourceDeRelationALaListe(TListeCardinaux& liste)
{
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (r)
        AjouterDansListeTrieeSansDoublon(r->Ressource, liste);
    return false;
}

// ---- Extraction -----------------------------------------------------------------------------------

namespace {

// The flag byte of the current record of a teacher, group or class; null for another genre.
uint8_t* DrapeauExtraction(uint8_t genre)
{
    // The pointer leads into the table's current record, so it must be used before that table
    // moves. Rooms give null here because their flag goes through functions of their own.
    switch (genre) {
    case GenreRessource::Professeur:
        if (auto* p = cadre::Article<TProfesseur>(TableProfesseur))
            return &p->EstExtrait;
        break;
    case GenreRessource::Groupe:
        if (auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe))
            return &g->EstExtrait;
        break;
    case GenreRessource::Classe:
        if (auto* c = cadre::Article<TClasse>(TableClasse))
            return &c->EstExtraite;
        break;
    default:
        break;
    }
    return nullptr;
}

// The list windows' setter: the placeholder is refused, an unchanged flag is done at once.
bool FixerExtraction(uint8_t genre, bool extraite)
{
    if (genre == GenreRessource::Salle)
        return FixerEstExtraiteSalleCourante(extraite);
    uint8_t* drapeau = DrapeauExtraction(genre);
    void* table = TableDeGenreRessource(genre);
    // All of these are tested before the flag is touched: the genre must have a flag and a table,
    // a record must be current, and it must not be the unnamed placeholder.
    if (!drapeau || !table || XiNumeroCourant(table) == 0 || EstRessourceSansNomCourante(genre, false))
        return false;
    const uint8_t voulu = extraite ? 1 : 0;
    // Nothing is written when the flag already has the wanted value, and this still counts as
    // success.
    if (*drapeau == voulu)
        return true;
    // The old value is kept because the record is changed in memory before it is written: if the
    // write fails, the flag is put back so that memory does not show a state the table refused.
    const uint8_t avant = *drapeau;
    *drapeau = voulu;
    if (XiModifier(table))
        return true;
    *drapeau = avant;
    return false;
}

} // namespace

bool ExtraireRessourceCourante(uint8_t genre, bool extraite)
{
    switch (genre) {
    case GenreRessource::Professeur:
    case GenreRessource::Groupe:
    case GenreRessource::Classe:
    case GenreRessource::Salle:
        return FixerExtraction(genre, extraite);
    default:
        return false;
    }
}

bool ExtraireRessource(uint8_t genre, uint32_t ressource, bool extraite)
{
    void* table = TableDeGenreRessource(genre);
    if (!table || ressource == 0)
        return false;
    XiPositionGuard garde(table);
    // The read has to come first: the right-hand side works on whatever record is current, and a
    // failed read stops before it.
    return XiLireArticle(table, ressource) && ExtraireRessourceCourante(genre, extraite);
}

bool ExtraireRessourcesDuTableau(uint8_t genre, const TListeCardinaux& liste, bool extraite)
{
    bool tout = true;
    // The call stands to the left of && so that it runs for each element even after a failure; the
    // other way round, the first failure would stop the remaining changes. An empty list gives
    // true.
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        tout = ExtraireRessource(genre, liste.Elements[i], extraite) && tout;
    return tout;
}

// The result tells that the genre was handled, not that each record accepted the new flag, since
// the individual results are not gathered.
bool ExtraireToutesLesRessources(uint8_t genre, bool extraite)
{
    if (genre == GenreRessource::Partie)
        return false;
    void* table = TableDeGenreRessource(genre);
    if (!table)
        return false;
    XiPositionGuard garde(table);
    // The numbers are copied out before any flag is written, so the loop does not depend on the
    // table's position, which each read and write may move.
    const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(table, 0);
    for (uint32_t n : numeros) {
        if (!XiLireArticle(table, n))
            continue;
        // A room that belongs to a room group is passed over: its visibility follows its group, as
        // RendreRessourceVisible shows.
        if (genre == GenreRessource::Salle && GroupeDeSallesDeSalleCourante() != 0)
            continue;
        ExtraireRessourceCourante(genre, extraite);
    }
    return true;
}

bool RessourceCouranteExtraite(uint8_t genre)
{
    // For rooms the answer also depends on whether the lists currently unfold room groups, so it
    // can change without any record being written.
    if (genre == GenreRessource::Salle)
        return EstExtraiteSalleCourante(EtatAffRessource().SallesAvecOccurrencesMultiples);
    const uint8_t* drapeau = DrapeauExtraction(genre);
    void* table = TableDeGenreRessource(genre);
    // The pointer is followed last, once the table and a current record are established.
    return drapeau && table && XiNumeroCourant(table) != 0 && *drapeau != 0;
}

bool RessourceExtraite(uint8_t genre, uint32_t ressource)
{
    void* table = TableDeGenreRessource(genre);
    if (!table || ressource == 0)
        return false;
    XiPositionGuard garde(table);
    return XiLireArticle(table, ressource) && RessourceCouranteExtraite(genre);
}

// Works out what a resource's visibility really depends on: a class part needs its class extracted
// and parts shown, a grouped room needs its group extracted, and the others need their own flag.
// The change flag is reset on entry, so results of several calls must be combined by the caller.
void RendreRessourceVisible(uint8_t genre, uint32_t ressource, bool& change)
{
    change = false;
    EtatAffichageRessources& etat = EtatAffRessource();
    if (genre == GenreRessource::Partie) {
        const uint32_t classe = ClasseDePartie(ressource);
        if (!RessourceExtraite(GenreRessource::Classe, classe)) {
            ExtraireRessource(GenreRessource::Classe, classe, true);
            change = true;
        }
        // The old setting is read before being overwritten; in the other order a list that has
        // just begun to show parts would not be reported as changed. An extracted class with parts
        // hidden therefore still gives true.
        change = change || !etat.ClassesAvecParties;
        etat.ClassesAvecParties = true;
        return;
    }
    if (genre == GenreRessource::Salle) {
        const uint32_t groupe = GroupeDeSallesDeSalle(ressource);
        if (groupe != 0) {
            if (!RessourceExtraite(GenreRessource::Salle, groupe)) {
                ExtraireRessource(GenreRessource::Salle, groupe, true);
                change = true;
            }
            // A room with several occurrences stops here: its group is made visible, but the room
            // lists are not unfolded for it.
            if (SalleAPlusieursOccurences(ressource))
                return;
            change = change || !etat.SallesAvecOccurrencesMultiples;
            etat.SallesAvecOccurrencesMultiples = true;
            return;
        }
    }
    if (!RessourceExtraite(genre, ressource)) {
        ExtraireRessource(genre, ressource, true);
        change = true;
    }
}

// ---- Rows and selection ---------------------------------------------------------------------------

namespace {

// Read afresh from the hooks at each call; the result is null as long as no shell has been
// attached.
TSelectionRessources* Interface() { return CrochetsDeAffRessource().Selection; }

// One selected element located: its genre and record, the record current in its table.
struct ElementLocalise {
    uint32_t Element = 0;
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
};

// Elements that cannot be located are left out, so the result may be shorter than the selection.
// Locating makes records current one after another, and at the end each table stands on the last
// one reached, hence RendreCourant before working on an entry.
std::vector<ElementLocalise> ElementsLocalises(TSelectionRessources& s, uint8_t genreAffichage)
{
    std::vector<ElementLocalise> resultat;
    for (uint32_t e : s.Selection(genreAffichage)) {
        int32_t ligne = 0;
        uint8_t drapeau = 0;
        ElementLocalise l{e, 0, 0};
        if (s.LocaliserElement(genreAffichage, e, ligne, l.Genre, l.Ressource, drapeau))
            resultat.push_back(l);
    }
    return resultat;
}

// Makes the located record current again (another element may have moved its table).
bool RendreCourant(const ElementLocalise& l)
{
    void* table = TableDeGenreRessource(l.Genre);
    return table && XiLireArticle(table, l.Ressource);
}

} // namespace

// Without a shell it returns false and leaves the output parameters as the caller set them.
bool LocaliserRessourceDansListe(uint8_t genreAffichage, uint32_t element, int32_t& ligne, uint8_t& genre,
                                 uint32_t& ressource, uint8_t& drapeau)
{
    TSelectionRessources* s = Interface();
    return s && s->LocaliserElement(genreAffichage, element, ligne, genre, ressource, drapeau);
}

bool PremiereRessourceSelectionnee(uint8_t& genre, uint32_t& ressource)
{
    TSelectionRessources* s = Interface();
    if (!s)
        return false;
    const uint8_t genreAffichage = s->GenreCourant();
    const std::vector<uint32_t> selection = s->Selection(genreAffichage);
    if (selection.empty())
        return false;
    int32_t ligne = 0;
    uint8_t drapeau = 0;
    // Only the first selected element is tried: if it cannot be located the answer is false, even
    // when others are selected.
    return s->LocaliserElement(genreAffichage, selection.front(), ligne, genre, ressource, drapeau);
}

bool RessourceDansLaSelection(uint8_t genreAffichage, uint8_t genre, uint32_t ressource)
{
    TSelectionRessources* s = Interface();
    if (!s)
        return false;
    // Genre and number are compared together because numbers belong to a table: teacher 12 and
    // class 12 are different resources.
    for (const ElementLocalise& l : ElementsLocalises(*s, genreAffichage))
        if (l.Genre == genre && l.Ressource == ressource)
            return true;
    return false;
}

void SelectionnerRessourceDansListe(uint8_t genre, uint32_t ressource)
{
    EtatAffichageRessources& etat = EtatAffRessource();
    // The last selection is recorded before the shell is tested, so it is remembered even when no
    // list can show it.
    etat.DernierGenreSelectionne = genre;
    etat.DerniereRessourceSelectionnee = ressource;
    TSelectionRessources* s = Interface();
    if (!s)
        return;
    uint32_t element = 0;
    if (genre == GenreRessource::Partie) {
        // While the group list is being drawn, a class part is represented by a group that
        // contains it. If it has no group, or the group cannot be shown, the code goes on to the
        // class list.
        if (etat.GenreListeDessinee == GenreRessource::Groupe) {
            std::vector<uint32_t> groupes;
            ParcourirGroupesDeComposante(GenreRessource::Partie, ressource, [&] {
                // The walk makes each group current, and its number is copied at once; the
                // selection happens after the walk, so displaying the group cannot disturb it.
                groupes.push_back(RessourceCourante(GenreRessource::Groupe));
                return false;
            });
            if (!groupes.empty() &&
                s->MontrerRessource(GenreAffichage::Groupes, GenreRessource::Groupe, groupes.front(), element)) {
                s->SelectionnerSeul(GenreAffichage::Groupes, element);
                return;
            }
        }
        // The drawn genre becomes Classe and not Partie, since parts have no list of their own. It
        // is set before the list is asked to show the part.
        etat.GenreListeDessinee = GenreRessource::Classe;
        if (s->MontrerRessource(GenreAffichage::Classes, GenreRessource::Partie, ressource, element))
            s->SelectionnerSeul(GenreAffichage::Classes, element);
        return;
    }
    etat.GenreListeDessinee = genre;
    const uint8_t genreAffichage = GenreAffichageDeGenreRessource(genre);
    if (s->MontrerRessource(genreAffichage, genre, ressource, element))
        s->SelectionnerSeul(genreAffichage, element);
}

void SelectionnerTout()
{
    TSelectionRessources* s = Interface();
    if (!s)
        return;
    EtatAffichageRessources& etat = EtatAffRessource();
    // After a selection in a grid, selecting everything means the courses of the first selected
    // resource; otherwise it means the rows of the current list.
    if (etat.DerniereSelectionDansGrille) {
        s->AbandonnerSelectionsDesGrilles();
        // The shared course context is emptied first, so it ends up holding only this resource's
        // courses, or nothing when no resource is selected.
        CrochetsDesCoursRessources().ViderContexteCoursCourant();
        uint8_t genre = 0;
        uint32_t ressource = 0;
        if (PremiereRessourceSelectionnee(genre, ressource)) {
            const TypeDomaineHebdomadaire semaines = SemainesCourantes();
            TListeCardinaux cours{};
            InitialiserListeCardinaux(cours);
            // A room takes only its own teaching courses, whereas other genres also bring in the
            // courses of related resources.
            if (genre == GenreRessource::Salle)
                ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, semaines, DrapeauxRelations{},
                                          [&] {
                                              AjouterDansListeTrieeSansDoublon(
                                                  CrochetsDesCoursRessources().CoursCourant(), cours);
                                              return 0;
                                          });
            else
                ListerCoursDeRessourceEtApparentees(genre, ressource, cours, semaines);
            // The context is filled once the walk is over, from a sorted list without duplicates,
            // so a course met twice is added once.
            for (uint32_t i = 0; i < cours.Nombre; ++i)
                CrochetsDesCoursRessources().AjouterAuContexteCoursCourant(cours.Elements[i], semaines);
            LibererListeCardinaux(cours);
        }
        // The course window is shown before its selection is restored, and both steps also run on
        // an empty context so that the former courses do not linger.
        s->AfficherMasqueCours();
        s->RestaurerSelectionCours();
    } else {
        s->SelectionnerToutesLesLignes();
    }
    s->Actualiser();
}

// ---- Commands on the selection --------------------------------------------------------------------

namespace {

constexpr int32_t ColonneProfesseurCivilite = 1, ColonneProfesseurDiscipline = 19, ColonneProfesseurHSMax = 29,
                  ColonneClasseNiveau = 5, ColonneSalleSite = 2, ColonneResponsableCivilite = 2;
constexpr uint8_t GenreMessageConfirmation = 1, GenreMessageInformation = 3;

// Any answer other than yes, such as a box closed without choosing, counts as a refusal.
bool Oui(int32_t reponse) { return reponse == ResultatMessage::Oui; }

// The confirmation of a change of several elements (the box answers yes when confirmations are off).
bool ConfirmerAffRessource(size_t nombre, std::string_view cle)
{
    // A single element is changed without a question. An empty selection passes as well, and the
    // callers' loops then have nothing to do.
    if (nombre < 2)
        return true;
    return Oui(AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, TraduireCle(cle), std::string(), true, 0,
                               BoutonsMessage::Oui | BoutonsMessage::Non, GenreMessageConfirmation));
}

TDemandeSelection Demande(std::string_view cleTitre, std::vector<TColonneSelection> colonnes, int32_t lignes)
{
    TDemandeSelection d;
    d.Titre = TraduireCle(cleTitre);
    d.TexteAnnuler = TraduireCle("WinAffRessourceAnnuler");
    d.Colonnes = std::move(colonnes);
    d.NombreLignes = lignes;
    return d;
}

// The record at a position (from 1) of a table's index; 0 when there is none.
uint32_t ArticleALaPosition(void* table, int32_t index, int32_t position)
{
    if (!table || position < 1)
        return 0;
    XiPositionGuard garde(table);
    return XiAllerALaPosition(table, index, uint32_t(position)) ? XiNumeroCourant(table) : 0;
}

// The cadre tables number their own indexes from 3.
constexpr int32_t IndexCiviliteLibelle = 3, IndexDisciplineLibelleNom = 6;

// The commands dereference Interface() straight after this test, so the null check here is what
// allows it. The leading :: picks the global function.
bool PeutModifier() { return Interface() != nullptr && !::ModeConsultation(); }

// A class, or one of its parts, is a component of some group.
bool ClasseOuPartiesDansUnGroupe(uint32_t classe)
{
    bool trouve = ParcourirGroupesDeComposante(GenreRessource::Classe, classe, [] { return true; });
    // Once a group has been found, the || skips the walks for the remaining parts.
    for (uint32_t partie : PartiesDeLaClasse(classe))
        trouve = trouve || ParcourirGroupesDeComposante(GenreRessource::Partie, partie, [] { return true; });
    return trouve;
}

} // namespace

void ModifierDisciplineDeLaSelection()
{
    if (!PeutModifier())
        return;
    TSelectionRessources& s = *Interface();
    const uint8_t genreAffichage = s.GenreCourant();
    void* disciplines = cadre::Handle(TableDiscipline);
    // Without a table the dialog opens with no rows instead of failing.
    const int32_t lignes = disciplines ? int32_t(XiNombreArticles(disciplines)) : 0;
    const int32_t ligne = s.Choisir(Demande("FicRessoDisciplines",
                                            {{"1", 70, "DessinerCelluleDiscipline"}, {"2", 120, "DessinerCelluleDiscipline"}},
                                            lignes));
    if (ligne < 1)
        return;
    const uint32_t discipline = ArticleALaPosition(disciplines, IndexDisciplineLibelleNom, ligne);
    const std::vector<ElementLocalise> elements = ElementsLocalises(s, genreAffichage);
    if (discipline == 0 || !ConfirmerAffRessource(elements.size(), "WinAffRessourceConfirmerModifDiscipline"))
        return;
    for (const ElementLocalise& l : elements) {
        if (!RendreCourant(l))
            continue;
        // The subject list and the teachers hold their discipline in different records, so the
        // display genre is tested first; elements of other genres are left alone.
        if (genreAffichage == GenreAffichage::Matieres)
            ModifierDisciplineMatiereCourante(discipline);
        else if (l.Genre == GenreRessource::Professeur)
            ModifierDisciplineProfesseurCourant(discipline);
    }
    s.TrierSiColonneTriee(GenreAffichage::Professeurs, ColonneProfesseurDiscipline);
    s.Actualiser();
}

void ModifierCiviliteDeLaSelection()
{
    if (!PeutModifier())
        return;
    TSelectionRessources& s = *Interface();
    const uint8_t genreAffichage = s.GenreCourant();
    void* civilites = cadre::Handle(TableCivilite);
    const int32_t lignes = civilites ? int32_t(XiNombreArticles(civilites)) : 0;
    const int32_t ligne = s.Choisir(Demande("FicRessoCivilites", {{"1", 140, "DessinerCelluleCivilite"}}, lignes));
    if (ligne < 1)
        return;
    const uint32_t civilite = ArticleALaPosition(civilites, IndexCiviliteLibelle, ligne);
    const std::vector<ElementLocalise> elements = ElementsLocalises(s, genreAffichage);
    if (civilite == 0 || !ConfirmerAffRessource(elements.size(), "WinAffRessourceConfirmerModifCivilite"))
        return;
    for (const ElementLocalise& l : elements) {
        if (genreAffichage == GenreAffichage::Professeurs && RendreCourant(l)) {
            // The renaming hook is called only after a successful change, and only if one is set,
            // since calling an empty std::function throws.
            if (ModifierCiviliteProfesseurCourant(civilite))
                if (const auto& renomme = CrochetsDeAffRessource().ProfesseurRenomme)
                    renomme(l.Ressource);
        } else if (genreAffichage == GenreAffichage::Responsables) {
            // Responsible persons are changed by number, so their record is not made current first
            // as it is for teachers.
            ModifierCiviliteResponsable(l.Ressource, civilite);
        }
    }
    MarquerBaseModifiee();
    s.TrierSiColonneTriee(GenreAffichage::Professeurs, ColonneProfesseurCivilite);
    s.TrierSiColonneTriee(GenreAffichage::Responsables, ColonneResponsableCivilite);
    s.Actualiser();
}

void ModifierSiteDeLaSelection()
{
    if (!PeutModifier())
        return;
    TSelectionRessources& s = *Interface();
    const std::vector<ElementLocalise> elements = ElementsLocalises(s, s.GenreCourant());
    // Counts the rooms outside any room group. One is enough to open the dialog; with none, the
    // user gets an explanation instead of a choice.
    const size_t horsGroupe = size_t(std::count_if(elements.begin(), elements.end(), [](const ElementLocalise& l) {
        return l.Genre == GenreRessource::Salle && GroupeDeSallesDeSalle(l.Ressource) == 0;
    }));
    if (horsGroupe == 0) {
        AfficherMessage(true, TraduireCle("WinAffRessourcePasSitePourSalleLiee"), std::string(), true, 0,
                        BoutonsMessage::OK, GenreMessageInformation);
        return;
    }
    const int32_t ligne = s.Choisir(Demande("FicRessoSites", {{"1", 140, "DessinerCelluleSite"}}, NombreDeSites()));
    if (ligne < 1)
        return;
    const uint32_t site = ArticleALaPosition(HandleSites(), IndexSiteNom, ligne);
    if (site == 0 || !ConfirmerAffRessource(elements.size(), "WinAffRessourceConfirmerModifSite"))
        return;
    for (const ElementLocalise& l : elements)
        if (l.Genre == GenreRessource::Salle && RendreCourant(l))
            ModifierSiteSalleCourante(site);
    s.TrierSiColonneTriee(GenreAffichage::Salles, ColonneSalleSite);
    s.Actualiser();
}

void ModifierNiveauDeLaSelection()
{
    if (!PeutModifier())
        return;
    TSelectionRessources& s = *Interface();
    const uint8_t genreAffichage = s.GenreCourant();
    const std::vector<ElementLocalise> elements = ElementsLocalises(s, genreAffichage);
    // The dialog has one row more than there are levels, and the rank starts at 0: row 1 gives
    // rank 0, row 2 gives rank 1. With 4 levels the last row is 5, for rank 4.
    const int32_t ligne = s.Choisir(
        Demande("FicRessoNiveaux", {{"1", 150, "DessinerCelluleNiveau"}}, int32_t(NombreDeNiveaux()) + 1));
    if (ligne < 1)
        return;
    const uint32_t niveau = NiveauDeRang(ligne - 1);
    bool reporter = false;
    bool groupesConcernes = false;
    // Carrying the level over to groups is considered only from the class list of the timetable
    // workgroup; elsewhere the ordinary confirmation applies.
    if (genreAffichage == GenreAffichage::Classes &&
        EtatAffRessource().GroupeDeTravail == GroupeDeTravailAff::EmploiDuTemps)
        for (const ElementLocalise& l : elements)
            if (l.Genre == GenreRessource::Classe && ClasseOuPartiesDansUnGroupe(l.Ressource))
                groupesConcernes = true;
    if (groupesConcernes && elements.size() == 1) {
        // Answering no here does not cancel the command: the class still changes level and only
        // its groups keep theirs.
        reporter = Oui(AfficherMessage(
            true, "Voulez-vous répercuter la modification du niveau de la classe sur celui de ses groupes ?",
            std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, GenreMessageConfirmation));
    } else if (groupesConcernes) {
        // With several classes one box settles both questions: the button accepts or cancels the
        // whole change, while the check box, ticked at first, decides about the groups.
        bool coche = true;
        if (!Oui(s.ConfirmerAvecCase(TraduireCle("WinAffRessourceConfirmerModifNiveau"),
                                     "Répercuter la modification du niveau des classes sur celui de leurs groupes.",
                                     coche)))
            return;
        reporter = coche;
    } else if (!ConfirmerAffRessource(elements.size(), "WinAffRessourceConfirmerModifNiveau")) {
        return;
    }
    for (const ElementLocalise& l : elements) {
        if (!RendreCourant(l))
            continue;
        // Class parts selected among the classes are passed over, because the level is set on the
        // class.
        if (genreAffichage == GenreAffichage::Classes && l.Genre == GenreRessource::Classe)
            ModifierNiveauClasseCourante(niveau, reporter);
        else if (genreAffichage == GenreAffichage::Groupes && l.Genre == GenreRessource::Groupe)
            groupes::ModifierNiveauGroupeCourant(niveau);
    }
    MarquerBaseModifiee();
    s.TrierSiColonneTriee(GenreAffichage::Classes, ColonneClasseNiveau);
    s.Actualiser();
}

void ModifierHSMaxDeLaSelection()
{
    if (!PeutModifier())
        return;
    TSelectionRessources& s = *Interface();
    constexpr int32_t Lignes = 21; // 0 to 10 hours by half hours
    const int32_t ligne = s.Choisir(Demande("FicRessoHSMax", {{"1", 140, "DessinerCelluleHSMax"}}, Lignes));
    if (ligne < 1 || ligne > Lignes)
        return;
    const std::vector<ElementLocalise> elements = ElementsLocalises(s, GenreAffichage::Professeurs);
    if (!ConfirmerAffRessource(elements.size(), "WinAffRessourceConfirmerModifHSMax"))
        return;
    TListeCardinaux professeurs{};
    InitialiserListeCardinaux(professeurs);
    // The teachers are gathered into one list so that the new maximum is applied in a single call.
    for (const ElementLocalise& l : elements)
        if (l.Genre == GenreRessource::Professeur)
            AjouterDansListeTrieeSansDoublon(l.Ressource, professeurs);
    // Converts the row to a fraction of a day, 1440 being the minutes in a day: row 1 gives 0, row
    // 4 gives 90 / 1440 = 0.0625, or 1.5 hours, and row 21 gives 600 / 1440, or 10 hours.
    ModifierMaxHeuresServicesTableauProfesseurs(professeurs, (ligne - 1) * 30.0 / 1440.0);
    LibererListeCardinaux(professeurs);
    s.TrierSiColonneTriee(GenreAffichage::Professeurs, ColonneProfesseurHSMax);
    s.Actualiser();
}

void ModifierEffectifDeLaSelection()
{
    if (!PeutModifier())
        return;
    TSelectionRessources& s = *Interface();
    const uint8_t genreAffichage = s.GenreCourant();
    const std::vector<ElementLocalise> elements = ElementsLocalises(s, genreAffichage);
    RessourcesParGenreLocales parGenre;
    // -1 means that no head count has been read yet; it is distinct from 0, which is a valid
    // count.
    int32_t effectif = -1;
    for (const ElementLocalise& l : elements) {
        if (l.Genre != GenreRessource::Groupe && l.Genre != GenreRessource::Classe && l.Genre != GenreRessource::Partie)
            continue;
        // The first readable element supplies the value shown at the start of the entry; later
        // ones are only added to the list of their genre.
        if (effectif < 0 && RendreCourant(l))
            effectif = int32_t(EffectifRessourceCourante(l.Genre));
        AjouterDansListeTrieeSansDoublon(l.Ressource, parGenre.r.Listes[l.Genre]);
    }
    if (effectif < 0)
        return;
    // The entry starts from this value and overwrites it. Cancelling or typing a negative number
    // leaves the records untouched.
    if (!s.SaisirEffectif(effectif) || effectif < 0)
        return;
    if (!ConfirmerAffRessource(elements.size(), "WinAffRessourceConfirmerModifEffectif"))
        return;
    groupes::ModifierEffectifGroupesDuTableau(parGenre.r.Listes[GenreRessource::Groupe], effectif);
    if (genreAffichage == GenreAffichage::Classes) {
        ModifierEffectifClassesDuTableau(parGenre.r.Listes[GenreRessource::Classe], effectif);
        const TListeCardinaux& parties = parGenre.r.Listes[GenreRessource::Partie];
        // Parts are changed one at a time through their current record. The element number is
        // passed as 0 because RendreCourant uses only the genre and the record.
        for (uint32_t i = 0; i < parties.Nombre; ++i)
            if (RendreCourant({0, GenreRessource::Partie, parties.Elements[i]}))
                ModifierEffectifPartieDeClasseCourante(effectif);
    }
    s.Actualiser();
}

void LibererSallesDeLaSelection()
{
    if (!PeutModifier())
        return;
    // This question is asked whatever the confirmation preference and even for a single room,
    // unlike the confirmations of the property changes.
    if (!Oui(AfficherMessage(true, TraduireCle("WinRessoVoulezVousLibererSalles"), std::string(), true, 0,
                             BoutonsMessage::Oui | BoutonsMessage::Non, GenreMessageConfirmation)))
        return;
    TSelectionRessources& s = *Interface();
    // Courses are looked for in the calendar weeks, but the relations to delete are then sought
    // over weeks 1 to 52.
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    for (const ElementLocalise& l : ElementsLocalises(s, GenreAffichage::Salles)) {
        if (l.Genre != GenreRessource::Salle)
            continue;
        // A room has no calendar of its own: the weeks of the resources without calendar.
        const TypeDomaineHebdomadaire semaines = SemainesDesCalendriers(0);
        TListeCardinaux cours{};
        InitialiserListeCardinaux(cours);
        // The courses are collected before anything is deleted, so the walk does not run over
        // relations that are disappearing under it.
        ParcourirCoursDeRessourceParStatuts(l.Genre, l.Ressource, TousStatutsCours, semaines, DrapeauxRelations{}, [&] {
            AjouterDansListeTrieeSansDoublon(CrochetsDesCoursRessources().CoursCourant(), cours);
            return 0;
        });
        for (uint32_t i = 0; i < cours.Nombre; ++i)
            while (CoursDeRessourceAuRang(l.Genre, l.Ressource, cours.Elements[i], annee, 1))
                if (!SupprimerRelationCoursRessourceCourante(false, true))
                    break;
        LibererListeCardinaux(cours);
        // The search and the deletions may have moved the room table, so the room is made current
        // again before being marked for update.
        if (RendreCourant(l))
            MarquerRessourceCouranteAMettreAJour(GenreRessource::Salle);
    }
    MarquerBaseModifiee();
    s.Actualiser();
}
