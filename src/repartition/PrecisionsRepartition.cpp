#include "repartition/PrecisionsRepartition.h"

#include "courses/EtatsSuppressionCours.h"
#include "courses/ModesPrecisions.h"
#include "courses/SeancesCoursComplexe.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "lists/WinExtra.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/AnnulationRepartition.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {


// The course made current again on leaving.
class CoursRemisCourant {
public:
    CoursRemisCourant() : FCours(CoursCourant()) {}
    ~CoursRemisCourant()
    {
        if (FCours != 0)
            ChercherCours(FCours);
    }
    CoursRemisCourant(const CoursRemisCourant&) = delete;
    CoursRemisCourant& operator=(const CoursRemisCourant&) = delete;

private:
    uint32_t FCours;
};

struct TRelationLue {
    uint32_t Numero = 0;
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
};

std::vector<TRelationLue> RelationsLues(uint32_t cours)
{
    std::vector<TRelationLue> lues;
    for (uint32_t r : RelationsDuCours(cours)) {
        TRelationLue l;
        l.Numero = r;
        GenreEtRessourceDeRelation(r, l.Genre, l.Ressource);
        lues.push_back(l);
    }
    return lues;
}

std::vector<TRelationLue> DeGenre(const std::vector<TRelationLue>& relations, uint8_t genre)
{
    std::vector<TRelationLue> r;
    for (const TRelationLue& l : relations)
        if (l.Genre == genre)
            r.push_back(l);
    return r;
}

uint32_t NombreRelationsDe(const std::vector<TRelationLue>& relations, uint8_t genre, uint32_t ressource)
{
    return uint32_t(std::count_if(relations.begin(), relations.end(),
                                  [&](const TRelationLue& l) { return l.Genre == genre && l.Ressource == ressource; }));
}

// The precisions of one teacher relation on one resource (excluding it, or for a room giving it).
uint32_t NombrePrecisions(uint32_t relation, uint8_t genre, uint32_t ressource)
{
    uint32_t n = 0;
    ParcourirPrecisionsDeRelation(relation, [&] {
        const TPrecision* p = PrecisionCourante();
        if (p->GenreRessource == genre && p->Ressource == ressource)
            ++n;
        return false;
    });
    return n;
}

// The teacher relations of the course that no precision keeps from the resource.
std::vector<TRelationLue> ProfesseursServant(const std::vector<TRelationLue>& profs, uint8_t genre, uint32_t ressource)
{
    std::vector<TRelationLue> r;
    for (const TRelationLue& p : profs)
        if (NombrePrecisions(p.Numero, genre, ressource) == 0)
            r.push_back(p);
    return r;
}

bool FilsTientRessource(uint32_t fils, uint8_t genre, uint32_t ressource)
{
    return NombreRelationsDe(RelationsLues(fils), genre, ressource) > 0;
}

// The mode a father was distributed by: the window keeps it as its real mode beside "Personnalisé".
uint8_t ModeEffectif(const TCours& c)
{
    if (c.ModeRepartition == ModePrecision::Personnalise && c.ModeRepartitionReel != 0 &&
        c.ModeRepartitionReel != ModePrecision::Personnalise)
        return c.ModeRepartitionReel;
    return c.ModeRepartition;
}

uint32_t PereOuCours(uint32_t cours)
{
    TCours* t = TableCoursCourante();
    if (t && XiLireArticle(t, cours) && t->Parente == ParenteCours::Fils && t->CoursPere != 0)
        return t->CoursPere;
    return cours;
}

// ---- Lessons compared by their key: first teacher, place, length, week kind, alternation
using TCleSeance = std::tuple<uint32_t, uint32_t, uint32_t, uint8_t, uint32_t>;
using TRessourcesSeance = std::array<std::vector<uint32_t>, 5>;

std::map<TCleSeance, TRessourcesSeance> SeancesDe(uint32_t pere, const std::vector<uint32_t>& groupesDuPere)
{
    std::map<TCleSeance, TRessourcesSeance> seances;
    TCours* t = TableCoursCourante();
    for (uint32_t fils : ListerCoursFils(pere)) {
        const std::vector<TRelationLue> relations = RelationsLues(fils);
        const auto prof = std::find_if(relations.begin(), relations.end(),
                                       [](const TRelationLue& l) { return l.Genre == GenreRessource::Professeur; });
        if (prof == relations.end() || !XiLireArticle(t, fils))
            continue;
        const uint32_t place = t->Place, duree = t->Duree, alternance = t->Alternance;
        const uint8_t periode = t->Periode;
        const TCleSeance cle{prof->Ressource, place, duree, periode, alternance};
        if (seances.count(cle))
            continue;
        TRessourcesSeance r;
        for (const TRelationLue& l : relations) {
            if (l.Genre >= 5)
                continue;
            if (l.Genre == GenreRessource::Groupe &&
                std::find(groupesDuPere.begin(), groupesDuPere.end(), l.Ressource) == groupesDuPere.end())
                continue;
            r[l.Genre].push_back(l.Ressource);
        }
        for (auto& v : r)
            std::sort(v.begin(), v.end());
        seances.emplace(cle, std::move(r));
    }
    return seances;
}

} // namespace

bool RessourceNonServie(uint8_t genre, uint32_t ressource, bool tous)
{
    const uint32_t cours = CoursCourant();
    TCours* t = TableCoursCourante();
    if (!t || cours == 0 || !XiLireArticle(t, cours))
        return false;
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(cours);
    if (t->Parente == ParenteCours::Pere) {
        const std::vector<uint32_t> fils = ListerCoursFils(cours);
        if (genre == GenreRessource::Salle) {
            uint32_t dansSeances = 0;
            for (uint32_t f : fils)
                dansSeances += NombreRelationsDe(RelationsLues(f), genre, ressource);
            return dansSeances < NombreRelationsDe(relations, genre, ressource);
        }
        return std::none_of(fils.begin(), fils.end(), [&](uint32_t f) { return FilsTientRessource(f, genre, ressource); });
    }
    const std::vector<TRelationLue> profs = DeGenre(relations, GenreRessource::Professeur);
    if (genre == GenreRessource::Salle) {
        uint32_t precisions = 0;
        for (const TRelationLue& p : profs)
            precisions += NombrePrecisions(p.Numero, genre, ressource);
        return precisions != NombreRelationsDe(relations, genre, ressource);
    }
    if (genre == GenreRessource::Professeur)
        return false;
    if (!tous) {
        return std::all_of(profs.begin(), profs.end(),
                           [&](const TRelationLue& p) { return NombrePrecisions(p.Numero, genre, ressource) != 0; });
    }
    const size_t servant = ProfesseursServant(profs, genre, ressource).size();
    return genre == GenreRessource::Classe ? servant == 0 : servant != 1;
}

bool CoursAvecRessourceNonServie(bool avecSalles)
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return false;
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(cours);
    if (DeGenre(relations, GenreRessource::Professeur).size() < 2)
        return false;
    for (const TRelationLue& l : relations) {
        if (l.Genre == GenreRessource::Professeur || l.Genre >= 5 || (l.Genre == GenreRessource::Salle && !avecSalles))
            continue;
        ChercherCours(cours);
        if (RessourceNonServie(l.Genre, l.Ressource, false))
            return true;
    }
    return false;
}

bool PrecisionsCompatibles(RessourcesParGenre& ressources, bool reparer)
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return true;
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(cours);
    const std::vector<TRelationLue> profs = DeGenre(relations, GenreRessource::Professeur);
    if (profs.size() < 2)
        return true;
    std::array<std::vector<uint32_t>, 5> contradictions;
    bool compatible = true;
    for (uint8_t genre = GenreRessource::Groupe; genre <= GenreRessource::Salle; ++genre) {
        const TListeCardinaux& liste = ressources.Listes[genre];
        for (uint32_t i = 0; i < liste.Nombre; ++i) {
            const uint32_t r = liste.Elements[i];
            bool contredit = false;
            if (genre == GenreRessource::Salle) {
                uint32_t donnee = 0;
                for (const TRelationLue& p : profs)
                    if (NombrePrecisions(p.Numero, genre, r) != 0)
                        ++donnee;
                contredit = NombreRelationsDe(relations, genre, r) < donnee;
            } else {
                contredit = ProfesseursServant(profs, genre, r).size() > 1;
                if (contredit && genre == GenreRessource::Classe)
                    contredit = NombreRelationsDe(relations, genre, r) > 0;
            }
            if (!contredit)
                continue;
            contradictions[genre].push_back(r);
            if (genre != GenreRessource::Classe)
                compatible = false;
        }
    }
    for (uint8_t genre = 0; genre < 5; ++genre) {
        ReinitialiserListeCardinaux(ressources.Listes[genre]);
        for (uint32_t r : contradictions[genre])
            AjouterDansListeTrieeSansDoublon(r, ressources.Listes[genre]);
    }
    if (compatible || !reparer)
        return compatible;
    for (uint32_t salle : contradictions[GenreRessource::Salle])
        SupprimerPrecisionsDeRessourceDuCours(GenreRessource::Salle, salle, cours);
    for (uint8_t genre = GenreRessource::Groupe; genre <= GenreRessource::Partie; ++genre)
        for (uint32_t r : contradictions[genre])
            for (const TRelationLue& p : profs)
                if (NombrePrecisions(p.Numero, genre, r) == 0)
                    AjouterPrecision(p.Numero, cours, p.Ressource, genre, r);
    return true;
}

bool PrecisionsCoursCourantCompatibles(bool reparer, bool sansSalles)
{
    RessourcesParGenreLocales ressources;
    {
        CoursRemisCourant garde;
        AjouterRessourcesDuCours(TypeDomaineHebdomadaire::Toutes(), ressources.r);
    }
    if (sansSalles)
        ReinitialiserListeCardinaux(ressources.r.Listes[GenreRessource::Salle]);
    return PrecisionsCompatibles(ressources.r, reparer);
}

uint32_t NombreSeancesAttendues(uint8_t mode, uint32_t professeurs, uint32_t classes, uint32_t parties)
{
    switch (mode) {
    case ModePrecision::Simple: return professeurs;
    case ModePrecision::Alterne: return professeurs * professeurs;
    case ModePrecision::SimpleQ: return 2 * professeurs;
    case ModePrecision::AlterneQ: return 2 * professeurs * professeurs;
    case ModePrecision::QUnProf: return 2;
    case ModePrecision::AUnProf:
        if ((classes == 1 && parties == 0) || (classes == 0 && parties == 2))
            return 2;
        return classes + parties;
    default: return 0;
    }
}

bool NombreSeancesIncoherent()
{
    const uint32_t pere = CoursCourant();
    TCours* t = TableCoursCourante();
    if (!t || pere == 0 || !XiLireArticle(t, pere))
        return false;
    const uint8_t mode = ModeEffectif(*t);
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(pere);
    const uint32_t attendues =
        NombreSeancesAttendues(mode, uint32_t(DeGenre(relations, GenreRessource::Professeur).size()),
                               uint32_t(DeGenre(relations, GenreRessource::Classe).size()),
                               uint32_t(DeGenre(relations, GenreRessource::Partie).size()));
    return NombreCoursFils(pere) != attendues;
}

bool VerifierPrecisionsSeances()
{
    if (CoursCourant() == 0)
        return false;
    CoursRemisCourant garde;
    const uint32_t reference = PereOuCours(CoursCourant());
    TCours* t = TableCoursCourante();
    if (!t || !XiLireArticle(t, reference))
        return false;
    const TCours lu = *t;
    std::vector<uint32_t> groupesDuPere;
    for (const TRelationLue& l : DeGenre(RelationsLues(reference), GenreRessource::Groupe))
        groupesDuPere.push_back(l.Ressource);

    // The working copy: extracted, simple, without lessons, in the reference's week kind and mode.
    const TCreationsRepartition avant = TCreationsRepartition::Releve();
    ChercherCours(reference);
    bool fait = false;
    CopierCoursSurSemaines(std::nullopt, TypeDomaineHebdomadaire::Toutes(), false, fait, false);
    const uint32_t copie = CoursCourant();
    if (copie == 0 || copie == reference)
        return false;
    for (uint32_t fils : ListerCoursFils(copie))
        SupprimerCours(fils);
    if (XiLireArticle(t, copie)) {
        t->Parente = ParenteCours::Simple;
        t->Periode = lu.Periode;
        t->ModeRepartition = ModeEffectif(lu);
        t->ModeRepartitionReel = 0;
        t->EstExtrait = 1;
        XiModifier(t);
    }

    const bool sansAnnulation = std::exchange(SansAnnulationPrecedente(), true);
    bool egales = false;
    try {
        RepartirCoursComplexe(copie);
        const auto attendues = SeancesDe(reference, groupesDuPere);
        const auto essai = SeancesDe(copie, groupesDuPere);
        egales = attendues == essai;
    } catch (const std::exception&) {
        egales = false;
    }
    if (ChercherCours(copie))
        SupprimerCoursEtDependances();
    SupprimerCreationsRepartition(avant.Nouveaux(TCreationsRepartition::Releve()));
    SansAnnulationPrecedente() = sansAnnulation;
    return egales;
}

bool SeancesSuiventPrecisions()
{
    if (CoursCourant() == 0)
        return false;
    CoursRemisCourant garde;
    ChercherCours(PereOuCours(CoursCourant()));
    if (FilsDifferents() || NombreSeancesIncoherent())
        return false;
    return VerifierPrecisionsSeances();
}

void ActualiserEtatPersonnalisation(uint32_t cours)
{
    TCours* t = TableCoursCourante();
    if (!t || cours == 0)
        return;
    CoursRemisCourant garde;
    const uint32_t reference = PereOuCours(cours);
    if (!XiLireArticle(t, reference))
        return;
    if (t->PersonnaliseForce == 0 && !ToutesMarquesRepartitionIntactes()) {
        ChercherCours(reference);
        const bool ecarts = FilsDifferents() || NombreSeancesIncoherent();
        bool& hors = SeancesHorsPrecisions();
        if (hors) {
            if (!ecarts)
                hors = !VerifierPrecisionsSeances();
        } else {
            hors = ecarts || !VerifierPrecisionsSeances();
        }
    }
    const CrochetsFenetrePrecisions& fenetre = CrochetsDeLaFenetrePrecisions();
    if (fenetre.AfficherSeancesPrecisions)
        fenetre.AfficherSeancesPrecisions();
    if (fenetre.MettreAJourLesBoutons)
        fenetre.MettreAJourLesBoutons();
}

void ReconstruirePrecisionsApresSeance(bool ajoutee, uint32_t ressource, uint8_t genre, uint32_t professeur)
{
    const uint32_t courant = CoursCourant();
    if (courant == 0 || genre < GenreRessource::Groupe || genre > GenreRessource::Partie)
        return;
    CoursRemisCourant garde;
    const uint32_t pere = PereOuCours(courant);
    const std::vector<TRelationLue> relations = RelationsLues(pere);
    const auto relation = std::find_if(relations.begin(), relations.end(), [&](const TRelationLue& l) {
        return l.Genre == GenreRessource::Professeur && l.Ressource == professeur;
    });
    if (relation != relations.end() && NombreRelationsDe(relations, genre, ressource) > 0) {
        // The teacher takes the resource as long as one of his lessons holds it.
        bool tenue = false;
        for (uint32_t fils : ListerCoursFils(pere)) {
            const std::vector<TRelationLue> r = RelationsLues(fils);
            if (NombreRelationsDe(r, GenreRessource::Professeur, professeur) > 0 &&
                NombreRelationsDe(r, genre, ressource) > 0)
                tenue = true;
        }
        const bool exclu = NombrePrecisions(relation->Numero, genre, ressource) != 0;
        if ((ajoutee || tenue) && exclu) {
            std::vector<uint32_t> aSupprimer;
            ParcourirPrecisionsDeRelation(relation->Numero, [&] {
                const TPrecision* p = PrecisionCourante();
                if (p->GenreRessource == genre && p->Ressource == ressource)
                    aSupprimer.push_back(NumeroPrecisionCourante());
                return false;
            });
            for (uint32_t p : aSupprimer)
                SupprimerPrecision(p);
        } else if (!ajoutee && !tenue && !exclu) {
            AjouterPrecision(relation->Numero, pere, professeur, genre, ressource);
        }
    }
    ActualiserEtatPersonnalisation(pere);
}

void InscrirePrecisionsRepartition()
{
    VOK_UNITE_INSCRITE();
    // Students left to no teacher; a room without precision is the whole course's (co-teaching keeps one).
    CrochetsDesEtatsCours().RessourcesNonAttribuees = [] { return CoursAvecRessourceNonServie(false); };
    CrochetsDeRepartitionPrecisions().RepartitionConformeAuMode = SeancesSuiventPrecisions;
    CrochetsSeancesCoursComplexe& seances = CrochetsDesSeancesCoursComplexe();
    // On the first course of the current context (the editor's father, the precisions window's course).
    seances.ReevaluerSeancesVolatiles = [] {
        const TListeCardinaux& contexte = ContexteCoursCourant().Cours;
        ActualiserEtatPersonnalisation(contexte.Nombre > 0 ? contexte.Elements[0] : CoursCourant());
    };
    seances.ReconstruirePrecisionsApresSeance = ReconstruirePrecisionsApresSeance;
    CrochetsDeLExtraction().CoursCourantMalPrecisePourImpression = [] { return CoursAvecRessourceNonServie(false); };
}
