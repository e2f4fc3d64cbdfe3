/*
 * Converts a class into a part of another class's partition, and a class part into a class of its
 * own. Both ways run alike: refusals, the user's consent, notes of the courses and of the source
 * record, the new record, the transfer of what referred to the old one, and last its deletion. The
 * functions share the current record and work record of each table, so numbers and values needed
 * later are copied into locals before another search or creation moves them. The hooks are
 * optional and tested before each call.
 */
#include "model/records/ConversionClasses.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <cstddef>
#include <string>

using namespace cadre;

// One set of hooks for the whole program, built at the first call, so a unit may fill it during
// start-up whatever the order of static initialisation.
CrochetsConversionClasses& CrochetsDeLaConversionClasses()
{
    static CrochetsConversionClasses crochets;
    return crochets;
}

namespace {

constexpr uint16_t NomClasseMembre = offsetof(TClasse, Nom);
constexpr uint16_t NomPartieMembre = offsetof(TPartieDeClasse, Nom);
// The declared size of Nom and NomDivisionGEP in TClasse. The copies between a class and a part
// use it for both sides, so the two records have to keep the same widths.
constexpr uint16_t LargeurNom = 17;

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 2);
}

// Anything but an explicit yes counts as a refusal.
bool Confirmer(const std::string& texte)
{
    return AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3) ==
           ResultatMessage::Oui;
}

// The courses of a resource over weeks 1 to 52, sorted.
std::vector<uint32_t> CoursDeRessource(uint8_t genre, uint32_t ressource)
{
    std::vector<uint32_t> cours;
    ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, TypeDomaineHebdomadaire::Toutes(), {}, [&] {
        const uint32_t n = CrochetsDesCoursRessources().CoursCourant();
        // A course may come up through several relations and is kept once: 7, 3, 7 gives 3, 7
        // after the sort.
        if (std::find(cours.begin(), cours.end(), n) == cours.end())
            cours.push_back(n);
        return 0;
    });
    std::sort(cours.begin(), cours.end());
    return cours;
}

// Every group that holds the resource holds the new one instead.
void DeplacerAppartenances(uint8_t genre, uint32_t ressource, uint8_t nouveauGenre, uint32_t nouvelle)
{
    // The groups are noted first, because the second loop deletes and creates the very relations
    // this walk follows.
    std::vector<uint32_t> groupes;
    ParcourirGroupesDeComposante(genre, ressource, [&] {
        groupes.push_back(XiNumeroCourant(Handle(groupes::TableGroupe)));
        return false;
    });
    for (uint32_t groupe : groupes) {
        // The search makes the relation current, and the deletion acts on that current one.
        if (ChercherRelationGroupeComposante(groupe, ressource, genre))
            SupprimerRelationGroupeComposanteCourante(true);
        CreerRelationGroupeComposante(groupe, nouvelle, nouveauGenre);
    }
}

// Every course relation of the resource names the new one; `sansDoublon` drops a moved relation whose
// course holds that resource already over one of the relation's weeks.
void DeplacerRelations(uint8_t genre, uint32_t ressource, uint8_t nouveauGenre, uint32_t nouvelle,
                       uint8_t genreDoublon, uint32_t doublon)
{
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    for (uint32_t relation : RelationsDeRessource(genre, ressource)) {
        if (!r || !XiLireArticle(Handle(TableRelationCoursRessource), relation))
            continue;
        // Course and weeks are copied out of the shared work record before the change and the
        // search below, which may load another relation into it.
        const uint32_t cours = r->Cours;
        const TypeDomaineHebdomadaire semaines = r->DomaineRelation;
        if (!ModifierRessourceRelationCourante(nouvelle, nouveauGenre))
            continue;
        // The search may leave the other resource's relation current, so the moved one is read
        // again before the deletion. Example: course 12 holds classes A and B; when A becomes a
        // part of B, the relation moved to the part is dropped if B is there in one of the same
        // weeks. A `doublon` of 0 turns this off.
        if (doublon != 0 && ChercherRelationDansSemaines(genreDoublon, doublon, cours, true, false, semaines) &&
            XiLireArticle(Handle(TableRelationCoursRessource), relation))
            SupprimerRelationCoursRessourceCourante(false, true);
    }
}

} // namespace

bool DeposerClasseDansPartition(uint32_t classe, uint32_t classeReceptrice, uint32_t partition)
{
    const auto& x = CrochetsDeLaConversionClasses();
    if (!Existe(TableClasse, classe) || !Existe(TableClasse, classeReceptrice) || classe == classeReceptrice)
        return false;
    const std::string nom = Texte(TableClasse, classe, NomClasseMembre, LargeurNom);
    // A class that has parts of its own is refused.
    if (!PartiesDeLaClasse(classe).empty()) {
        Informer(TraduireCleFormat("WinRessoContientDeja", {nom}));
        return false;
    }
    if (x.ConseilsCrees && x.ConseilsCrees(classe)) {
        Informer(TraduireCleFormat("WinRessoConseilsCreesPourLaClasse", {nom}));
        return false;
    }
    {
        // The block ends the guard here, well before the new part is made current further down.
        XiPositionGuard garde(Handle(TablePartieDeClasse));
        if (ChercherPartieDeClasseParNom(partition, nom)) {
            Informer(TraduireCleFormat("WinRessoDejaDansListe", {nom}));
            return false;
        }
    }
    if (x.OccupationsCompatibles && !x.OccupationsCompatibles(classe, classeReceptrice, partition)) {
        Informer(TraduireCleFormat("WinRessoIncompatibles", {nom}));
        return false;
    }
    if (!Confirmer(TraduireCleFormat("WinRessoDesirezvous", {nom, NomClasse(classeReceptrice)})))
        return false;
    // Taken before the relations move; afterwards the class would have no course left to report to
    // ApresConversion.
    const std::vector<uint32_t> cours = CoursDeRessource(GenreRessource::Classe, classe);
    if (x.MettreAJourCorrespondanceGEP)
        x.MettreAJourCorrespondanceGEP(GenreRessource::Classe, classe);

    TClasse source{};
    SurArticle(TableClasse, classe, false, [&](void* a) {
        source = *static_cast<const TClasse*>(a);
        return true;
    });
    // `p` is the work record of the parts: once the creation succeeds it holds the new part, whose
    // number is read at once and whose remaining fields are filled and written below.
    auto* p = Article<TPartieDeClasse>(TablePartieDeClasse);
    if (!p || !CreerPartieDeClasse(nom, classeReceptrice, partition, false))
        return false;
    const uint32_t partie = XiNumeroCourant(p);
    p->Effectif = source.Effectif;
    p->DivisionGEP = source.DivisionGEP;
    CopierTexte(p->NomDivisionGEP, LargeurNom, source.NomDivisionGEP, LargeurNom);
    XiModifier(p);

    // Memberships and relations move before the class is deleted, since that deletion clears the
    // group components and course relations still naming it.
    DeplacerAppartenances(GenreRessource::Classe, classe, GenreRessource::Partie, partie);
    DeplacerRelations(GenreRessource::Classe, classe, GenreRessource::Partie, partie, GenreRessource::Classe,
                      classeReceptrice);
    if (x.ChangerGenrePrecisions)
        x.ChangerGenrePrecisions(GenreRessource::Classe, classe, GenreRessource::Partie, partie);
    if (x.StatistiquesClasses)
        x.StatistiquesClasses(classe);
    // Not forced, so the class with an empty name would stay.
    if (Chercher(TableClasse, classe))
        SupprimerClasseCourante(true, false);
    Chercher(TableClasse, classeReceptrice);
    MarkCurrentBaseModified();
    if (x.ApresConversion)
        x.ApresConversion(cours);
    return true;
}

bool DeposerPartieDansListeClasses(uint32_t partie)
{
    const auto& x = CrochetsDeLaConversionClasses();
    TPartieDeClasse source{};
    // A part that cannot be read or has no partition is turned down without a message.
    if (!SurArticle(TablePartieDeClasse, partie, false, [&](void* a) {
            source = *static_cast<const TPartieDeClasse*>(a);
            return true;
        }) ||
        source.Partition == 0)
        return false;
    const std::string nom = Texte(TablePartieDeClasse, partie, NomPartieMembre, LargeurNom);
    {
        // The part takes its name along, so no class may bear it yet.
        XiPositionGuard garde(Handle(TableClasse));
        if (ChercherClasseDeNom(nom)) {
            Informer(TraduireCleFormat("WinRessoDejaDansListeDiv", {nom}));
            return false;
        }
    }
    if (!Confirmer(TraduireCleFormat("WinRessoPartieEnDivision", {nom})))
        return false;
    const std::vector<uint32_t> cours = CoursDeRessource(GenreRessource::Partie, partie);
    const uint32_t ancienneClasse = source.Classe;
    if (x.MettreAJourCorrespondanceGEP)
        x.MettreAJourCorrespondanceGEP(GenreRessource::Partie, partie);

    auto* c = Article<TClasse>(TableClasse);
    if (!c)
        return false;
    // Defaults come first; called later, this would overwrite the values copied from the part.
    InitialiserClasse(*c);
    CopierTexte(c->Nom, LargeurNom, source.Nom, LargeurNom);
    c->Effectif = source.Effectif;
    c->DivisionGEP = source.DivisionGEP;
    CopierTexte(c->NomDivisionGEP, LargeurNom, source.NomDivisionGEP, LargeurNom);
    c->EstExtraite = 1;
    // The first calendar when there is one, otherwise the default set above stays.
    if (NombreDeCalendriers() > 0)
        c->Calendrier = CalendrierDeRang(1);
    if (!AjouterClasse())
        return false;
    const uint32_t classe = XiNumeroCourant(c);

    DeplacerAppartenances(GenreRessource::Partie, partie, GenreRessource::Classe, classe);
    // The zeros switch off the dropping of duplicates: every relation moved to the new class is
    // kept.
    DeplacerRelations(GenreRessource::Partie, partie, GenreRessource::Classe, classe, 0, 0);
    if (x.ChangerGenrePrecisions)
        x.ChangerGenrePrecisions(GenreRessource::Partie, partie, GenreRessource::Classe, classe);
    if (Chercher(TablePartieDeClasse, partie))
        SupprimerPartieDeClasseCourante(true, false);
    // Called after the part is gone, with 0, so that the rebuild covers every class, the new one
    // included.
    if (x.StatistiquesClasses)
        x.StatistiquesClasses(0);
    Chercher(TableClasse, ancienneClasse);
    // This last search decides the position: the new class is left current.
    Chercher(TableClasse, classe);
    MarkCurrentBaseModified();
    if (x.ApresConversion)
        x.ApresConversion(cours);
    return true;
}
