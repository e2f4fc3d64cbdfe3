/*
 * Builds the sorted rows of a teaching team from the course-resource relations, then reads and
 * writes the main-teacher slots of classes. Construire lists the courses with ListerCours, turns
 * their teacher relations into rows kept in order in FLignes, and lastly marks or adds the class's
 * main teachers through AjouterProfesseur. The counting, searching and text methods read those
 * rows as they stand, so Construire has to run before them. The free functions at the end work
 * straight on the tables and share nothing with the rows. Much of the code reads through table
 * cursors, hence the position guards and the repeated reads.
 */
#include "lists/EquipePedagogique.h"

#include "lists/LignesListe.h"
#include "lists/WinAffClasse.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace equipe_pedagogique {

// Gives 0 for a missing table, number 0 or an unreadable record. The guard matters because
// Construire calls this on the teacher table while it is still using it.
int32_t PositionDe(const void* table, uint32_t numero)
{
    void* h = const_cast<void*>(table);
    if (h == nullptr || numero == 0)
        return 0;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, numero))
        return 0;
    return *static_cast<const int32_t*>(h); // every record opens with its position in its name order
}

// Strict order by subject, then teacher. Time and the main-teacher mark stay out of it, so two
// rows of which neither comes before the other are one and the same row for Construire. When the
// rows are not by subject, both subject fields are 0 and the teacher alone decides.
bool AvantLigne(const TInfosAffichageListeEquipePedagogique::Ligne& a,
                const TInfosAffichageListeEquipePedagogique::Ligne& b)
{
    // Records not yet ranked share their position: their numbers keep two subjects or two teachers apart.
    if (a.PositionMatiere != b.PositionMatiere)
        return a.PositionMatiere < b.PositionMatiere;
    if (a.Matiere != b.Matiere)
        return a.Matiere < b.Matiere;
    if (a.PositionProfesseur != b.PositionProfesseur)
        return a.PositionProfesseur < b.PositionProfesseur;
    return a.Professeur < b.Professeur;
}

} // namespace equipe_pedagogique

// Builds at once. A virtual call made during construction reaches this class's own methods and not
// a derived class's overrides, which is why derived rows go through the other constructor.
TInfosAffichageListeEquipePedagogique::TInfosAffichageListeEquipePedagogique(uint8_t genre, bool parMatiere,
                                                                             const TypeDomaineHebdomadaire& semaines,
                                                                             bool ressourceSeule, uint32_t ressource)
    : TInfosAffichageListeEquipePedagogique(genre, parMatiere, semaines, ressourceSeule, ressource, true)
{
}

TInfosAffichageListeEquipePedagogique::TInfosAffichageListeEquipePedagogique(uint8_t genre, bool parMatiere,
                                                                             const TypeDomaineHebdomadaire& semaines,
                                                                             bool ressourceSeule, uint32_t ressource,
                                                                             bool construire)
    : FGenre(genre), FParMatiere(parMatiere), FSemaines(semaines), FRessourceSeule(ressourceSeule), FRessource(ressource)
{
    // When this is false the rows stay empty and FClasse stays 0 until Construire is called.
    if (construire)
        Construire();
}

bool TInfosAffichageListeEquipePedagogique::CoursCourantEstPere(uint32_t, const TCours& c,
                                                                const TypeDomaineHebdomadaire&) const
{
    // The course number and the weeks are not used here; an override receives them as well.
    return c.Parente == ParenteCours::Pere;
}

// Counted in places, not in days: Construire multiplies the result by the base's length of a
// place.
uint32_t TInfosAffichageListeEquipePedagogique::DureeCours(uint32_t, const TCours& c) const
{
    return c.Duree;
}

void TInfosAffichageListeEquipePedagogique::AjouterCoursDe(uint8_t genre, uint32_t ressource, TCoursEquipe& cours) const
{
    ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, FSemaines, {}, [&] {
        const TRelationCoursRessource* r = RelationCoursRessourceCourante();
        // An entry already there is left alone by try_emplace, so a course met twice, through the
        // class and through a part, ends with the weeks of both relations: weeks 1 and 2, then 2
        // and 3, give 1 to 3.
        const auto it = cours.try_emplace(XiNumeroCourant(TableCoursCourante()), TypeDomaineHebdomadaire{}).first;
        if (r != nullptr)
            it->second = it->second | r->DomaineRelation;
        return 0;
    });
}

// FClasse must be set beforehand, since a part uses it to reach its class. A part gets its own
// courses and those given to the whole class, but not those of the other parts.
void TInfosAffichageListeEquipePedagogique::ListerCours(TCoursEquipe& cours) const
{
    AjouterCoursDe(FGenre, FRessource, cours);
    if (FRessourceSeule)
        return;
    if (FGenre == GenreRessource::Classe)
        for (uint32_t partie : PartiesDeLaClasse(FRessource))
            AjouterCoursDe(GenreRessource::Partie, partie, cours);
    else if (FGenre == GenreRessource::Partie)
        AjouterCoursDe(GenreRessource::Classe, FClasse, cours);
}

// Starts again from nothing at each call. If a table is missing or the resource does not exist,
// the list is left empty.
void TInfosAffichageListeEquipePedagogique::Construire()
{
    FLignes.clear();
    const bool deClasse = FGenre == GenreRessource::Classe || FGenre == GenreRessource::Partie;
    // For the other genres the class is 0, and the main-teacher step at the end is skipped.
    FClasse = FGenre == GenreRessource::Classe ? FRessource : FGenre == GenreRessource::Partie ? ClasseDePartie(FRessource) : 0;
    TCours* h = TableCoursCourante();
    void* relations = cadre::Handle(TableRelationCoursRessource);
    // For a part, the existence test bears on its class, not on the part itself.
    if (h == nullptr || relations == nullptr || (deClasse ? !ClasseExiste(FClasse) : !RessourceExiste(FGenre, FRessource)))
        return;
    XiPositionGuard gardeCours(h);
    XiPositionGuard gardeRelations(relations);
    void* professeurs = cadre::Handle(TableProfesseur);
    void* matieres = cadre::Handle(TableMatiere);

    TCoursEquipe cours;
    ListerCours(cours);
    const double dureePlace = InfosBase().DureePlace;
    std::set<uint64_t> comptes; // (course, teacher) pairs already counted
    for (const auto& [c, semainesRelation] : cours) {
        if (!XiLireArticle(h, c))
            continue;
        // A copy, so that the two virtual calls below receive a stable record even if one of them
        // moves the course table's cursor.
        const TCours lu = *h;
        if (CoursCourantEstPere(c, lu, semainesRelation))
            continue;
        const uint32_t duree = DureeCours(c, lu);
        const uint32_t matiere = lu.Matiere;
        for (uint32_t r : RelationsDuCours(c)) {
            if (!XiLireArticle(relations, r))
                continue;
            const auto* rel = static_cast<const TRelationCoursRessource*>(relations);
            // A relation counts only if it shares at least one week with the chosen ones. This
            // comes before the pair is noted, so a relation outside the weeks does not use up the
            // pair for a later one inside them.
            if (rel->GenreRessource != GenreRessource::Professeur || (rel->DomaineRelation & FSemaines).EstVide())
                continue;
            const uint32_t p = rel->Ressource;
            // Teacher records whose occurrence count is not 1 give no row.
            if (professeurs == nullptr || !XiLireArticle(professeurs, p) ||
                static_cast<const TProfesseur*>(professeurs)->NombreDOccurences != 1)
                continue;
            // The course goes in the high 32 bits and the teacher in the low 32, so two different
            // pairs cannot collide. A second relation of the same teacher to the same course adds
            // no time.
            if (!comptes.insert((uint64_t(c) << 32) | p).second)
                continue;
            // Places become days before the prorating: 4 places with a place of 1/48 day make 1/12
            // day, or 2 hours. The relation's own weeks are then weighed against the chosen weeks.
            const double d =
                DureeProrataSemaines(GenreRessource::Professeur, TypeDuree{duree * dureePlace}, rel->DomaineRelation,
                                     FSemaines)
                    .Valeur;
            Ligne l;
            l.Professeur = p;
            l.PositionProfesseur = equipe_pedagogique::PositionDe(professeurs, p);
            // A relation without its own subject (none, or the nameless one) takes the course's.
            l.Matiere = FParMatiere ? (rel->Matiere != 0 && rel->Matiere != MatiereSansNom() ? rel->Matiere : matiere) : 0;
            l.PositionMatiere = FParMatiere ? equipe_pedagogique::PositionDe(matieres, l.Matiere) : 0;
            // The search finds the first row that does not come before this one. If this one does
            // not come before it either, the keys are equal and the time is added: 1/24 day, then
            // 1/12 day, give a single row of 1/8 day. Otherwise the row is inserted there, which
            // keeps the list sorted for the next search.
            const auto it = std::lower_bound(FLignes.begin(), FLignes.end(), l, equipe_pedagogique::AvantLigne);
            if (it != FLignes.end() && !equipe_pedagogique::AvantLigne(l, *it))
                it->Duree += d;
            else
                FLignes.insert(it, (l.Duree = d, l));
        }
    }
    // Main teachers come after the courses, so that one who teaches the class is marked on
    // existing rows and only the others get a row of their own.
    if (void* classes = cadre::Handle(TableClasse); deClasse && classes != nullptr) {
        XiPositionGuard garde(classes);
        if (XiLireArticle(classes, FClasse)) {
            const auto* k = static_cast<const TClasse*>(classes);
            // Both numbers are taken before the loop, because AjouterProfesseur is virtual and an
            // override could move the class table's cursor.
            const uint32_t premier = k->ProfPrincipal, second = k->ProfPrincipal2;
            for (uint32_t p : {premier, second})
                if (p != 0 && p != ProfesseurSansNom())
                    AjouterProfesseur(p);
        }
    }
}

// Marks each row the teacher has, which may be several by subject. Without one, a row of zero time
// is inserted; its subject and subject position are 0, so by subject it sorts ahead of the rows
// whose subject has a positive position.
void TInfosAffichageListeEquipePedagogique::AjouterProfesseur(uint32_t professeur)
{
    bool trouve = false;
    for (Ligne& l : FLignes)
        if (l.Professeur == professeur) {
            l.ProfPrincipal = true;
            trouve = true;
        }
    if (trouve)
        return;
    Ligne l;
    l.Professeur = professeur;
    l.PositionProfesseur = equipe_pedagogique::PositionDe(cadre::Handle(TableProfesseur), professeur);
    l.ProfPrincipal = true;
    FLignes.insert(std::lower_bound(FLignes.begin(), FLignes.end(), l, equipe_pedagogique::AvantLigne), l);
}

uint32_t TInfosAffichageListeEquipePedagogique::NombreProfesseurs() const
{
    // By subject, the rows of one teacher need not be next to each other, so counting changes from
    // row to row would not do.
    std::set<uint32_t> distincts;
    for (const Ligne& l : FLignes)
        distincts.insert(l.Professeur);
    return uint32_t(distincts.size());
}

uint32_t TInfosAffichageListeEquipePedagogique::NombreLignesDuProfesseur(uint32_t professeur) const
{
    return uint32_t(std::count_if(FLignes.begin(), FLignes.end(), [&](const Ligne& l) { return l.Professeur == professeur; }));
}

// By subject the rows are not ordered by teacher position, hence the walk from the start. The
// first match is returned, and the teacher's other rows are not reported.
int32_t TInfosAffichageListeEquipePedagogique::ChercherPositionProfesseur(int32_t position) const
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].PositionProfesseur == position)
            return int32_t(i);
    return -1;
}

// Rows count from 0 and the number is not checked here: it must be below NombreLignes. The same
// holds for the two methods that follow.
std::string TInfosAffichageListeEquipePedagogique::CiviliteLigne(uint32_t i) const
{
    return LibelleCiviliteProfesseur(FLignes[i].Professeur);
}

std::string TInfosAffichageListeEquipePedagogique::NomLigne(uint32_t i) const
{
    return NomCompletProfesseur(FLignes[i].Professeur, 2);
}

std::string TInfosAffichageListeEquipePedagogique::TexteDureeLigne(uint32_t i) const
{
    return TOutilDuree::DureeEnChaine(TypeDuree{FLignes[i].Duree});
}

bool TInfosAffichageListeEquipePedagogique::ProfesseurPrincipalSansHeures(uint32_t professeur) const
{
    // The time is summed over all the teacher's rows. A main teacher with 0 in one subject and
    // 1/24 day in another therefore has hours, although the first row taken alone would say
    // otherwise.
    double duree = 0;
    bool principal = false;
    for (const Ligne& l : FLignes)
        if (l.Professeur == professeur) {
            duree += l.Duree;
            principal = principal || l.ProfPrincipal;
        }
    return principal && duree == 0;
}

// Judges each row by itself and not the teacher's total. The rows after a removed one move up, so
// row numbers held from before the call no longer fit.
void TInfosAffichageListeEquipePedagogique::RetirerProfsPrincipauxSansHeures()
{
    FLignes.erase(std::remove_if(FLignes.begin(), FLignes.end(),
                                 [](const Ligne& l) { return l.ProfPrincipal && l.Duree == 0; }),
                  FLignes.end());
}

// Writes to the class record only: the marks in the rows stay as they were until Construire runs
// again. When the first slot is taken, the second is overwritten whoever holds it.
bool TInfosAffichageListeEquipePedagogique::NommerProfPrincipal(uint32_t i)
{
    void* classes = cadre::Handle(TableClasse);
    if (classes == nullptr || i >= FLignes.size())
        return false;
    XiPositionGuard garde(classes);
    if (!XiLireArticle(classes, FClasse))
        return false;
    const uint32_t p = FLignes[i].Professeur;
    // An empty slot has two forms, number 0 and the nameless teacher, and both must be tested.
    const bool premierVide = static_cast<const TClasse*>(classes)->ProfPrincipal == ProfesseurSansNom() ||
                             static_cast<const TClasse*>(classes)->ProfPrincipal == 0;
    return premierVide ? ModifierProfPrincipalClasseCourante(p) : ModifierProfPrincipal2ClasseCourante(p);
}

bool TInfosAffichageListeEquipePedagogique::DenommerProfPrincipal(uint32_t i)
{
    void* classes = cadre::Handle(TableClasse);
    if (classes == nullptr || i >= FLignes.size())
        return false;
    XiPositionGuard garde(classes);
    if (!XiLireArticle(classes, FClasse))
        return false;
    const uint32_t p = FLignes[i].Professeur;
    const auto* k = static_cast<const TClasse*>(classes);
    // A slot is emptied by writing the nameless teacher, not 0. One call clears one slot at most.
    if (k->ProfPrincipal == p)
        return ModifierProfPrincipalClasseCourante(ProfesseurSansNom());
    if (k->ProfPrincipal2 == p)
        return ModifierProfPrincipal2ClasseCourante(ProfesseurSansNom());
    return false;
}

// ---- A teacher's classes as main teacher ---------------------------------------------------------------

std::vector<std::pair<uint32_t, double>> DureesDesClassesDuProfesseur(uint32_t professeur)
{
    std::vector<std::pair<uint32_t, double>> durees; // in the order found
    TCours* cours = TableCoursCourante();
    void* relations = cadre::Handle(TableRelationCoursRessource);
    if (cours == nullptr || relations == nullptr || cadre::Handle(TableClasse) == nullptr || professeur == 0)
        return durees;
    XiPositionGuard gardeCours(cours);
    XiPositionGuard gardeRelations(relations);
    XiPositionGuard gardeClasses(cadre::Handle(TableClasse));
    std::map<uint32_t, size_t> rangs;  // class -> its row
    std::set<uint64_t> comptes;        // (course, class) pairs already counted
    const double dureePlace = InfosBase().DureePlace;
    for (uint32_t r : RelationsDeRessource(GenreRessource::Professeur, professeur)) {
        if (!XiLireArticle(relations, r))
            continue;
        const auto* rel = static_cast<const TRelationCoursRessource*>(relations);
        // The course and the weeks are copied out now because the inner loop moves the same
        // relation cursor, after which rel shows another record.
        const uint32_t c = rel->Cours;
        const TypeDomaineHebdomadaire domaine = rel->DomaineRelation;
        if (!XiLireArticle(cours, c) || cours->Parente == ParenteCours::Pere)
            continue;
        // The whole time goes to each class of the course and is not shared out: a 2-hour course
        // given to two classes adds 2 hours to both.
        const double duree = DureeProrataSemaines(GenreRessource::Professeur, TypeDuree{cours->Duree * dureePlace},
                                                  domaine, TypeDomaineHebdomadaire::Toutes())
                                 .Valeur;
        for (uint32_t rc : RelationsDuCours(c)) {
            if (!XiLireArticle(relations, rc))
                continue;
            const auto* k = static_cast<const TRelationCoursRessource*>(relations);
            // Stays 0 for a relation to anything but a class or a part, and such a relation is
            // skipped below.
            uint32_t classe = 0;
            if (k->GenreRessource == GenreRessource::Classe)
                classe = k->Ressource;
            else if (k->GenreRessource == GenreRessource::Partie)
                classe = ClasseDePartie(k->Ressource);
            // A course given to two parts of one class counts once for that class, because both
            // parts lead to the same pair.
            if (classe == 0 || !comptes.insert((uint64_t(c) << 32) | classe).second)
                continue;
            // The rank offered is the place the new row is about to take. Ranks are kept rather
            // than pointers, since the vector may move its rows as it grows.
            auto [it, nouvelle] = rangs.try_emplace(classe, durees.size());
            if (nouvelle)
                durees.emplace_back(classe, 0.0);
            durees[it->second].second += duree;
        }
    }
    return durees;
}

std::vector<uint32_t> ClassesDuProfPrincipal(uint32_t professeur)
{
    std::vector<uint32_t> classes;
    void* h = cadre::Handle(TableClasse);
    if (h == nullptr)
        return classes;
    // Takes the number from the table's cursor, so it has to be called while the walk stands on
    // the class.
    const auto noter = [&] {
        classes.push_back(XiNumeroCourant(h));
        return false;
    };
    XiPositionGuard garde(h);
    ParcourirClassesDeProfPrincipal(professeur, noter);
    ParcourirClassesDeProfPrincipal2(professeur, noter);
    return classes;
}

bool ProfsPrincipauxDeClasse(uint32_t classe, uint32_t& premier, uint32_t& second)
{
    auto* c = cadre::Article<TClasse>(TableClasse);
    return SurArticleLu(c, classe, false, [&] {
        // The two results are written only in this callback, so the caller must check the answer
        // before using them.
        premier = c->ProfPrincipal;
        second = c->ProfPrincipal2;
        return true;
    });
}

// The steps run in a fixed order: withdrawal when neither slot is wanted, nomination as first,
// nomination as second, then the move of a lone second into the first slot. If the class cannot be
// read, nothing is done and `deposes` is unchanged.
void AppliquerProfPrincipalDeClasse(uint32_t classe, uint32_t professeur, bool premier, bool second, bool enseigne,
                                    uint32_t& deposes)
{
    void* h = cadre::Handle(TableClasse);
    if (h == nullptr)
        return;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, classe))
        return;
    const auto* c = static_cast<const TClasse*>(h);
    const uint32_t aucun = ProfesseurSansNom();
    if (!premier && !second) {
        if (!enseigne)
            RetirerProfesseurDesConseilsDeClasse(professeur, classe);
        // The class is read again before each test and each write because the calls in between may
        // move the cursor, and c shows whatever record the table stands on.
        XiLireArticle(h, classe);
        if (c->ProfPrincipal == professeur)
            ModifierProfPrincipalClasseCourante(aucun);
        XiLireArticle(h, classe);
        if (c->ProfPrincipal2 == professeur)
            ModifierProfPrincipal2ClasseCourante(aucun);
    }
    // A nomination is checked against the class's councils first; one refused leaves the slot.
    const auto nommer = [&](bool enPremier) {
        XiLireArticle(h, classe);
        // A teacher already in the slot is left there without asking the councils again, and
        // nothing is added to `deposes`.
        if ((enPremier ? c->ProfPrincipal : c->ProfPrincipal2) == professeur)
            return;
        // Counted apart and added only once the slot is written, so a refused nomination leaves
        // the caller's total alone.
        uint32_t d = 0;
        if (!NommerProfPrincipal(professeur, d))
            return;
        XiLireArticle(h, classe);
        if (enPremier)
            ModifierProfPrincipalClasseCourante(professeur);
        else
            ModifierProfPrincipal2ClasseCourante(professeur);
        deposes += d;
    };
    if (premier)
        nommer(true);
    if (second)
        nommer(false);
    XiLireArticle(h, classe);
    const auto vide = [aucun](uint32_t p) { return p == 0 || p == aucun; };
    // Slots holding (nameless, 12) become (12, nameless). The number is copied first, and the
    // second slot is emptied only after the first has received it.
    if (vide(c->ProfPrincipal) && !vide(c->ProfPrincipal2)) {
        const uint32_t deuxieme = c->ProfPrincipal2;
        ModifierProfPrincipalClasseCourante(deuxieme);
        XiLireArticle(h, classe);
        ModifierProfPrincipal2ClasseCourante(aucun);
    }
}
