/*
 * Keeps a set of courses edited together, with their subject and resources as one linked chain
 * ordered by node kind. Courses enter through RemplirContexteRessourcesCours and leave through
 * RetirerCoursDuContexte; both adjust node counts, and the insertion and removal helpers keep the
 * per-kind row numbers in step with the chain. InitialiserContexteCours must run before the first
 * course, since it lays down the header nodes. Reading a course moves the current record of the
 * shared table, so values are copied out before another is read. Occupancy structures are opaque
 * here and are made and freed through hooks.
 */
#include "model/courses/WinRubri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>

#include <map>

// The static is built on the first call, so hooks can be filled in during start-up whatever the
// order in which units are initialised.
CrochetsContexteCours& CrochetsDuContexteCours()
{
    static CrochetsContexteCours crochets;
    return crochets;
}

ContexteCours::ContexteCours() = default;

ContexteCours::~ContexteCours() { ViderContexteCours(*this); }

ContexteCours& ContexteCoursCourant()
{
    // The hooks first, so that they outlive the shared context, which may call them when it goes.
    CrochetsDuContexteCours();
    static ContexteCours contexte;
    return contexte;
}

namespace {

// The base's default course duration: one hour of its grid.
uint32_t DureeDUnContexteVide() { return uint32_t(std::max(InfosBase().NombrePlacesParHeure, 0)); }

bool CoursEstFils(const TCours& c) { return c.Parente == ParenteCours::Fils; }

// The course made current; null when it is not a live course.
TCours* LireCoursRubri(uint32_t cours)
{
    // The handle itself is returned, so a pointer from an earlier call shows the course read last.
    // Copy what is needed before reading another.
    TCours* h = TableCoursCourante();
    return h && XiLireArticle(h, cours) ? h : nullptr;
}

void* TableRelations() { return cadre::Handle(TableRelationCoursRessource); }

// The course's resources over the weeks, groups included, each once per course.
template <class F>
void PourChaqueRessourceDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, F&& f)
{
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) {
            f(v.Genre, v.Ressource);
            return 0;
        },
        nullptr, semaines, false, false);
}

// Takes `occurrences` off the node of that resource and value; it goes when asked or at 0.
void DiminuerNoeud(uint32_t ressource, uint32_t valeur, uint32_t occurrences, ContexteCours& contexte, bool retirer,
                   uint8_t genreNoeud)
{
    // Resource, value and kind must all match, so a subject node is found only under the modality
    // it was added with.
    TNoeudContexte* noeud = ChercherNoeudDeValeurs(ressource, valeur, genreNoeud, contexte.Noeuds);
    if (!noeud)
        return;
    // The count stops at 0 instead of wrapping: a node with 2 occurrences asked to lose 3 ends at
    // 0 and is taken out. With 3 occurrences and 1 taken off it stays at 2, unless `retirer`
    // forces it out.
    noeud->Occurrences = noeud->Occurrences > occurrences ? noeud->Occurrences - occurrences : 0;
    if (retirer || noeud->Occurrences == 0) {
        RetirerNoeudContexte(noeud, contexte);
        LibererNoeudContexte(noeud);
    }
}

} // namespace

// ---- Life of a context ----------------------------------------------------------------------------

ContexteCours* CreerContexteCours() { return new ContexteCours(); }

// The pointer is taken by reference and ends null, so a second call does nothing.
void LibererContexteCours(ContexteCours*& contexte)
{
    if (!contexte)
        return;
    ViderContexteCours(*contexte);
    delete contexte;
    contexte = nullptr;
}

// Leaves the context without its header nodes and does not reset NombreGenre or DebutGenre, so
// InitialiserContexteCours has to run before courses are added again.
void ViderContexteCours(ContexteCours& contexte)
{
    LibererListeCardinaux(contexte.Cours);
    LibererChaineContexte(contexte.Noeuds);
    contexte.NombreNoeuds = 0;
    // One hook call covers the three structures, so a single one being set is enough to make it.
    // The pointers are then cleared so that a later emptying does not release them twice.
    if (contexte.OccupationPlaces || contexte.OccupationCours || contexte.OccupationContexte) {
        if (const auto& liberer = CrochetsDuContexteCours().LibererOccupations)
            liberer(contexte);
        contexte.OccupationPlaces = contexte.OccupationCours = contexte.OccupationContexte = nullptr;
    }
}

void InitialiserContexteCours(ContexteCours& contexte)
{
    ViderContexteCours(contexte);
    if (const auto& creer = CrochetsDuContexteCours().CreerOccupations)
        creer(contexte);
    InitialiserListeCardinaux(contexte.Cours);
    contexte.Periode = PeriodeCours::SemaineAB;
    contexte.EstAlterne = 0;
    // The helper clamps the grid's places per hour at 0 before the conversion to unsigned; a value
    // of -1 would otherwise become a huge duration.
    contexte.Duree = DureeDUnContexteVide();
    contexte.Semaines = TypeDomaineHebdomadaire{};
    contexte.NombreNoeuds = 0;
    // Each kind starts empty at row 1. Every header inserted by the next loop pushes the later
    // kinds down by one, so the headers end on rows 1, 2, 3, 4, 5 and 6, and each kind counts one
    // node.
    for (uint8_t g = 0; g < GenreNoeud::Nombre; ++g) {
        contexte.NombreGenre[g] = 0;
        contexte.DebutGenre[g] = 1;
    }
    for (uint8_t g = 0; g < GenreNoeud::Nombre; ++g)
        AjouterNoeudContexte(0, 0, 1, contexte, g);
    contexte.DureeExtraite = TypeDuree{};
    contexte.UnSeulGroupe = contexte.AvecInterClasse = contexte.TousFils = contexte.SansPlace = 0;
}

// ---- Courses --------------------------------------------------------------------------------------

bool CoursCourantSansPlacePossible()
{
    // Looks at whichever course is current, so callers read the wanted course just before.
    const TCours* c = TableCoursCourante();
    if (!c)
        return false;
    return c->Etat == EtatCours::EnEchec || (c->Etat == EtatCours::NonPlace && c->NbPlacesPossibles == 0);
}

void RemplirContexteRessourcesCours(uint32_t cours, bool preparer, ContexteCours& contexte,
                                    const TypeDomaineHebdomadaire& semaines)
{
    uint32_t position = 0;
    // A course already in the set is left alone; counting it twice would raise its nodes'
    // occurrences beyond what one removal takes off.
    if (ChercherDansListeTriee(cours, contexte.Cours, position))
        return;
    TCours* h = TableCoursCourante();
    void* relations = TableRelations();
    if (!h || !relations)
        return;
    XiPositionGuard gardeCours(h);
    XiPositionGuard gardeRelations(relations);
    const TCours* c = LireCoursRubri(cours);
    if (!c)
        return;
    const bool fils = CoursEstFils(*c);
    // Durations add up: courses of 4 and 6 places give 10. One course in SemaineAB makes the whole
    // set SemaineAB, TousFils holds only while all are Fils, and SansPlace is dropped because it
    // describes a single course. Semaines, EstAlterne and AvecInterClasse keep the first course's
    // values.
    if (contexte.Cours.Nombre > 0) {
        contexte.Duree += c->Duree;
        if (c->EstExtrait)
            contexte.DureeExtraite = SommeDeDurees(contexte.DureeExtraite, DureeCoursCouranteEnDuree());
        if (c->Periode == PeriodeCours::SemaineAB)
            contexte.Periode = PeriodeCours::SemaineAB;
        contexte.TousFils = contexte.TousFils && fils;
        contexte.SansPlace = 0;
    } else {
        // The first course replaces the defaults instead of adding to them, so the duration of the
        // empty context does not count in the total.
        contexte.Semaines = semaines;
        contexte.EstAlterne = c->EstAlterne;
        contexte.Periode = c->Periode;
        contexte.Duree = c->Duree;
        contexte.AvecInterClasse = c->AvecInterClasse;
        contexte.DureeExtraite = c->EstExtrait ? DureeCoursCouranteEnDuree() : TypeDuree{};
        contexte.TousFils = fils;
        contexte.SansPlace = CoursCourantSansPlacePossible();
    }
    AjouterDansListeTrieeSansDoublon(cours, contexte.Cours);
    // The modality is part of a subject node's identity: two courses of one subject with different
    // modalities give two nodes, with the same modality one node of 2 occurrences.
    AjouterNoeudContexte(c->Matiere, c->ModaliteDElection, 1, contexte, GenreNoeud::Matiere);
    PourChaqueRessourceDuCours(cours, semaines, [&](uint8_t genre, uint32_t ressource) {
        AjouterNoeudContexte(ressource, 0, 1, contexte, GenreNoeudDeGenreRessource(genre));
    });
    if (preparer)
        PreparerContexteCoursCourant(contexte);
}

void RemplirContexteCoursCourant(bool garder, bool preparer, ContexteCours& contexte,
                                 const TypeDomaineHebdomadaire& semaines)
{
    // Without `garder` the set restarts from the headers alone, even when there is no current
    // course to add.
    if (!garder)
        InitialiserContexteCours(contexte);
    const uint32_t cours = CoursCourant();
    if (cours != 0)
        RemplirContexteRessourcesCours(cours, preparer, contexte, semaines);
}

void RetirerCoursDuContexte(uint32_t cours, bool preparer, ContexteCours& contexte,
                            const TypeDomaineHebdomadaire& semaines)
{
    uint32_t position = 0;
    if (!ChercherDansListeTriee(cours, contexte.Cours, position))
        return;
    TCours* h = TableCoursCourante();
    void* relations = TableRelations();
    XiPositionGuard gardeCours(h);
    XiPositionGuard gardeRelations(relations);
    uint32_t duree = 0;
    TypeDuree dureeExtraite{};
    if (const TCours* c = LireCoursRubri(cours)) {
        // Copied now because the loop over the remaining courses reads other records into the same
        // handle.
        duree = c->Duree;
        if (c->EstExtrait)
            dureeExtraite = DureeCoursCouranteEnDuree();
        // The subject node this course brought, whatever the modality of the set's other courses.
        DiminuerNoeud(c->Matiere, c->ModaliteDElection, 1, contexte, false, GenreNoeud::Matiere);
        // The weeks need to be those used when the course was added, otherwise the walk may visit
        // other resources than the ones that were counted.
        PourChaqueRessourceDuCours(cours, semaines, [&](uint8_t genre, uint32_t ressource) {
            DiminuerNoeudContexte(ressource, 1, contexte, false, GenreNoeudDeGenreRessource(genre));
        });
    }
    RetirerDeListeTriee(cours, contexte.Cours);
    // With the last course gone, the shared values return to their empty defaults and the function
    // leaves without preparing, even if asked to.
    if (contexte.Cours.Nombre == 0) {
        contexte.Periode = PeriodeCours::SemaineAB;
        contexte.Duree = DureeDUnContexteVide();
        contexte.DureeExtraite = TypeDuree{};
        contexte.UnSeulGroupe = contexte.TousFils = contexte.SansPlace = contexte.AvecInterClasse = 0;
        contexte.Semaines = TypeDomaineHebdomadaire{};
        return;
    }
    // TousFils and the period cannot be corrected by subtraction, so both are worked out again
    // from the courses left.
    bool tousFils = true;
    uint8_t periode = PeriodeCours::SemaineAB;
    bool periodeTrouvee = false;
    for (uint32_t i = 0; i < contexte.Cours.Nombre; ++i) {
        const TCours* c = LireCoursRubri(contexte.Cours.Elements[i]);
        if (!c)
            continue;
        tousFils = tousFils && CoursEstFils(*c);
        if (!periodeTrouvee) {
            periode = c->Periode;
            periodeTrouvee = c->Periode == PeriodeCours::SemaineAB;
        }
    }
    contexte.TousFils = tousFils;
    // The remaining course is read again first, since the test that follows looks at the current
    // course; the order of the && operands matters.
    contexte.SansPlace = contexte.Cours.Nombre == 1 && LireCoursRubri(contexte.Cours.Elements[0]) &&
                         CoursCourantSansPlacePossible();
    contexte.Periode = periode;
    contexte.Duree = contexte.Duree > duree ? contexte.Duree - duree : 0;
    contexte.DureeExtraite = DifferenceDeDurees(contexte.DureeExtraite, dureeExtraite);
    if (preparer)
        PreparerContexteCoursCourant(contexte);
}

void PreparerContexteCoursCourant(ContexteCours& contexte)
{
    if (const auto& preparer = CrochetsDuContexteCours().Preparer)
        preparer(contexte);
}

// ---- Nodes ----------------------------------------------------------------------------------------

uint8_t GenreNoeudDeGenreRessource(uint8_t genre)
{
    // Genres and kinds are one apart because kind 0 is the subject: genre 0 gives kind 1. A genre
    // beyond Salle falls back to the room kind.
    return genre <= GenreRessource::Salle ? uint8_t(genre + 1) : GenreNoeud::Salle;
}

uint8_t RangDeGenre(uint8_t genreNoeud)
{
    // Kinds 0 and 1 both give genre 0, so callers must set subject nodes apart before converting.
    if (genreNoeud == 0)
        return 0;
    return genreNoeud >= GenreNoeud::Salle ? GenreRessource::Salle : uint8_t(genreNoeud - 1);
}

TNoeudContexte* ChercherNoeudContexte(TNoeudContexte* chaine,
                                      const std::function<bool(TNoeudContexte&, void*)>& predicat, void* donnees)
{
    for (TNoeudContexte* n = chaine; n; n = n->Suivant)
        if (predicat(*n, donnees))
            return n;
    return nullptr;
}

TNoeudContexte* ParcourirNoeudsContexte(TNoeudContexte* chaine, const std::function<bool(TNoeudContexte&)>& methode)
{
    for (TNoeudContexte* n = chaine; n; n = n->Suivant)
        if (methode(*n))
            return n;
    return nullptr;
}

TNoeudContexte* ChercherNoeudEgal(const TNoeudContexte& noeud, TNoeudContexte* chaine)
{
    for (TNoeudContexte* n = chaine; n; n = n->Suivant)
        if (n->Ressource == noeud.Ressource && n->Valeur == noeud.Valeur && n->Genre == noeud.Genre)
            return n;
    return nullptr;
}

TNoeudContexte* ChercherNoeudDeRessource(uint8_t genre, uint32_t ressource, TNoeudContexte* chaine)
{
    const uint8_t g = GenreNoeudDeGenreRessource(genre);
    for (TNoeudContexte* n = chaine; n; n = n->Suivant)
        if (n->Genre == g && n->Ressource == ressource && n->Ressource != 0)
            return n;
    return nullptr;
}

TNoeudContexte* ChercherNoeudDeValeurs(uint32_t ressource, uint32_t valeur, uint8_t genreNoeud,
                                       TNoeudContexte* chaine)
{
    TNoeudContexte modele;
    modele.Ressource = ressource;
    modele.Valeur = valeur;
    modele.Genre = genreNoeud;
    return ChercherNoeudEgal(modele, chaine);
}

TNoeudContexte* NoeudDeRang(uint32_t rang, TNoeudContexte* chaine)
{
    if (rang == 0)
        return nullptr;
    TNoeudContexte* n = chaine;
    for (uint32_t i = 1; n && i < rang; ++i)
        n = n->Suivant;
    return n;
}

uint32_t PositionNoeud(TNoeudContexte* chaine, const TNoeudContexte* noeud)
{
    uint32_t i = 1;
    for (TNoeudContexte* n = chaine; n; n = n->Suivant, ++i)
        if (n == noeud)
            return i;
    return 0;
}

TNoeudContexte* NoeudDeRangDansGenre(uint32_t rang, uint8_t genresAvant, const ContexteCours& contexte)
{
    // With 2 subject nodes and 3 teacher nodes, headers included, row 1 of kind 2 is chain rank 1
    // + 2 + 3 = 6, the group header. The row is not checked against the size of the kind, so a
    // larger one runs into the next kind.
    uint32_t avant = 0;
    for (uint8_t g = 0; g < genresAvant && g < GenreNoeud::Nombre; ++g)
        avant += contexte.NombreGenre[g];
    return NoeudDeRang(rang + avant, contexte.Noeuds);
}

TNoeudContexte* CreerNoeudContexte() { return new TNoeudContexte(); }

void LibererNoeudContexte(TNoeudContexte*& noeud)
{
    if (!noeud)
        return;
    // The occupancy is an untyped pointer, so releasing it is left to the hook, which must run
    // while the node still exists.
    if (noeud->Occupation) {
        if (const auto& liberer = CrochetsDuContexteCours().LibererOccupationNoeud)
            liberer(*noeud);
        noeud->Occupation = nullptr;
    }
    delete noeud;
    noeud = nullptr;
}

void LibererChaineContexte(TNoeudContexte*& chaine)
{
    while (chaine) {
        // Read before the node is freed, as LibererNoeudContexte deletes it and sets the pointer
        // to null.
        TNoeudContexte* suivant = chaine->Suivant;
        LibererNoeudContexte(chaine);
        chaine = suivant;
    }
}

// Takes ownership: the node is either linked into the chain or, when an equal one exists, merged
// into it and freed. The caller must not use its pointer afterwards.
void InsererNoeudContexte(TNoeudContexte* noeud, ContexteCours& contexte)
{
    if (!noeud)
        return;
    if (TNoeudContexte* meme = ChercherNoeudEgal(*noeud, contexte.Noeuds)) {
        meme->Occurrences += noeud->Occurrences;
        LibererNoeudContexte(noeud);
        return;
    }
    const uint8_t genre = noeud->Genre < GenreNoeud::Nombre ? noeud->Genre : GenreNoeud::Salle;
    noeud->Genre = genre;
    // After the last node of its kind or of a lower kind.
    TNoeudContexte* apres = nullptr;
    // Stopping at the first higher kind keeps the chain grouped and puts a new node behind those
    // of its kind, so the header, inserted first, stays in front.
    for (TNoeudContexte* n = contexte.Noeuds; n && n->Genre <= genre; n = n->Suivant)
        apres = n;
    if (apres) {
        noeud->Suivant = apres->Suivant;
        apres->Suivant = noeud;
    } else {
        noeud->Suivant = contexte.Noeuds;
        contexte.Noeuds = noeud;
    }
    ++contexte.NombreNoeuds;
    ++contexte.NombreGenre[genre];
    // Only the headers further down move. From rows 1, 2, 3, 4, 5, 6, adding a teacher (kind 1)
    // gives 1, 2, 4, 5, 6, 7.
    for (uint8_t g = genre + 1; g < GenreNoeud::Nombre; ++g)
        ++contexte.DebutGenre[g];
}

void RetirerNoeudContexte(TNoeudContexte* noeud, ContexteCours& contexte)
{
    if (!noeud)
        return;
    // `lien` is the link leading to the node looked at, either the chain head or a Suivant field,
    // so removing the first node needs no special case. A node outside this chain changes nothing.
    TNoeudContexte** lien = &contexte.Noeuds;
    while (*lien && *lien != noeud)
        lien = &(*lien)->Suivant;
    if (!*lien)
        return;
    *lien = noeud->Suivant;
    // The node is only unlinked; freeing it is left to the caller.
    noeud->Suivant = nullptr;
    --contexte.NombreNoeuds;
    --contexte.NombreGenre[noeud->Genre];
    for (uint8_t g = noeud->Genre + 1; g < GenreNoeud::Nombre; ++g)
        --contexte.DebutGenre[g];
}

void AjouterNoeudContexte(uint32_t ressource, uint32_t valeur, uint32_t occurrences, ContexteCours& contexte,
                          uint8_t genreNoeud)
{
    TNoeudContexte* noeud = CreerNoeudContexte();
    noeud->Ressource = ressource;
    noeud->Valeur = valeur;
    noeud->Occurrences = occurrences;
    noeud->Genre = genreNoeud;
    InsererNoeudContexte(noeud, contexte);
}

void DiminuerNoeudContexte(uint32_t ressource, uint32_t occurrences, ContexteCours& contexte, bool retirer,
                           uint8_t genreNoeud)
{
    uint32_t valeur = 0;
    // A subject node is searched by modality as well. In mode 0, or without the hook, that
    // modality is deduced from the set; in the other modes the value searched is 0.
    if (genreNoeud == GenreNoeud::Matiere) {
        const auto& mode = CrochetsDuContexteCours().ModeFicheCours;
        if (!mode || mode() == 0)
            valeur = ModaliteDuContexte(contexte);
    }
    DiminuerNoeud(ressource, valeur, occurrences, contexte, retirer, genreNoeud);
}

uint8_t ModaliteDuContexte(const ContexteCours& contexte)
{
    TCours* h = TableCoursCourante();
    void* matieres = cadre::Handle(TableMatiere);
    if (!h || !matieres || contexte.Cours.Nombre == 0)
        return 0;
    const uint32_t matiere = XiNumeroCourant(matieres);
    XiPositionGuard garde(h);
    uint8_t modalite = 0;
    for (uint32_t i = 0; i < contexte.Cours.Nombre; ++i) {
        const TCours* c = LireCoursRubri(contexte.Cours.Elements[i]);
        if (!c)
            continue;
        modalite = c->ModaliteDElection;
        if (c->Matiere == matiere)
            break;
    }
    return modalite;
}

bool EnTeteDeRubrique(uint32_t ligne, const ContexteCours& contexte, uint8_t& genreNoeud, std::string& texte)
{
    texte.clear();
    genreNoeud = 0;
    // Going down from the last kind, the first header at or above the row owns it. With headers on
    // rows 1, 3, 7, 8, 9 and 10, row 4 belongs to kind 1 and is no header. Kind 0 is the fallback.
    for (uint8_t g = GenreNoeud::Nombre; g-- > 1;)
        if (ligne >= contexte.DebutGenre[g]) {
            genreNoeud = g;
            break;
        }
    return ligne == contexte.DebutGenre[genreNoeud];
}

bool EstNoeudSansNom(const TNoeudContexte& noeud)
{
    switch (noeud.Genre) {
    case GenreNoeud::Matiere:
        return noeud.Ressource == MatiereSansNom();
    case GenreNoeud::Professeur:
        return noeud.Ressource == ProfesseurSansNom();
    case GenreNoeud::Groupe:
        return noeud.Ressource == groupes::GroupeSansNom();
    case GenreNoeud::Classe:
        return noeud.Ressource == ClasseSansNom();
    case GenreNoeud::Partie:
        return noeud.Ressource == PartieDeClasseSansNom();
    case GenreNoeud::Salle:
        return noeud.Ressource == SalleSansNom();
    default:
        return false;
    }
}

void ChoisirRessourceContexte(const ContexteCours& contexte)
{
    const auto& crochets = CrochetsDuContexteCours();
    uint8_t genre = 0;
    uint32_t ressource = 0;
    const bool vue = crochets.DerniereRessourceVue && crochets.DerniereRessourceVue(genre, ressource) && ressource != 0;
    // The last resource viewed is kept when the set is empty or has a node for it. Otherwise a
    // node is chosen, first among those of the view's genre.
    if (contexte.Cours.Nombre > 0 && !(vue && ChercherNoeudDeRessource(genre, ressource, contexte.Noeuds))) {
        const uint8_t genreVue = crochets.GenreVue ? crochets.GenreVue() : GenreRessource::Professeur;
        const TNoeudContexte* choisi = nullptr;
        for (TNoeudContexte* n = contexte.Noeuds; n && !choisi; n = n->Suivant)
            if (n->Ressource != 0 && n->Genre == GenreNoeudDeGenreRessource(genreVue))
                choisi = n;
        // A class view with no class in the set shows the set's first group.
        for (TNoeudContexte* n = contexte.Noeuds; n && !choisi && genreVue == GenreRessource::Classe; n = n->Suivant)
            if (n->Ressource != 0 && n->Genre == GenreNoeud::Groupe)
                choisi = n;
        // Last resort: the first real resource in chain order. Subjects are left out because they
        // have no resource genre to convert to.
        for (TNoeudContexte* n = contexte.Noeuds; n && !choisi; n = n->Suivant)
            if (n->Ressource != 0 && n->Genre != GenreNoeud::Matiere)
                choisi = n;
        if (!choisi)
            return;
        genre = RangDeGenre(choisi->Genre);
        ressource = choisi->Ressource;
    } else if (!vue) {
        return;
    }
    void* table = TableDeGenreRessource(genre);
    if (!table || !XiLireArticle(table, ressource))
        return;
    SelectionnerRessourceDansListe(genre, ressource);
}

// ---- Related resources ----------------------------------------------------------------------------

namespace {

// Packs a pair into one map key: resource 5 of genre 2 gives 0x0000000500000002.
uint64_t Element(uint8_t genre, uint32_t ressource) { return (uint64_t(ressource) << 32) | (genre & 0x7F); }

} // namespace

void RemplirElementsContexte(ContexteCours& contexte)
{
    std::map<uint64_t, std::vector<uint64_t>> groupesDe;
    DrapeauxParcours drapeaux;
    drapeaux.contenus = true;
    for (TNoeudContexte* n = contexte.Noeuds; n; n = n->Suivant) {
        if (n->Genre != GenreNoeud::Groupe || n->Ressource == 0)
            continue;
        n->Elements.clear();
        const uint64_t groupe = Element(GenreRessource::Groupe, n->Ressource);
        ParcourirRessourcesDeGenreAvecEleves(
            GenreRessource::Groupe, n->Ressource,
            [&](const TVisiteRessource& v) {
                if (v.Genre == GenreRessource::Groupe)
                    return false;
                const uint64_t cle = Element(v.Genre, v.Ressource);
                n->Elements.push_back(cle);
                groupesDe[cle].push_back(groupe);
                return false;
            },
            drapeaux, nullptr);
    }
    // Needs the complete reverse map, hence a second pass: a class brought by groups 3 and 8 lists
    // both. One that no group brings gets an empty list, replacing what an earlier call left.
    for (TNoeudContexte* n = contexte.Noeuds; n; n = n->Suivant) {
        if ((n->Genre != GenreNoeud::Classe && n->Genre != GenreNoeud::Partie) || n->Ressource == 0)
            continue;
        const auto trouve = groupesDe.find(Element(RangDeGenre(n->Genre), n->Ressource));
        n->Elements = trouve == groupesDe.end() ? std::vector<uint64_t>{} : trouve->second;
    }
}

uint32_t NombreElementsNoeud(const TNoeudContexte& noeud) { return uint32_t(noeud.Elements.size()); }

void ElementNoeud(const TNoeudContexte& noeud, uint32_t index, uint8_t& genre, uint32_t& ressource)
{
    genre = 0;
    ressource = 0;
    // An index past the end gives resource 0. Test the resource rather than the genre, since 0 is
    // also a real genre.
    if (index >= noeud.Elements.size())
        return;
    const uint64_t e = noeud.Elements[index];
    genre = uint8_t(uint32_t(e) & 0x7F);
    ressource = uint32_t(e >> 32);
}
