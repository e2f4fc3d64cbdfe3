#include "absences/SelectionRemplacant.h"
#include "model/courses/LectureCours.h"

#include "absences/CoursTemporaires.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/OutilSubstitut.h"
#include "absences/PoseSubstituts.h"
#include "absences/WinAbsen.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "absences/WinRelationRemplacantMatiere.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "framework/time/ListeCardinaux.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEquipePedagogique.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "settings/Horaires.h"
#include "model/records/JoursOuvres.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <memory>
#include <set>

namespace selection_remplacant {
namespace {

using S = TypeDomaineHebdomadaire;

S SemaineDuChoix(int32_t w)
{
    S s;
    s.Inclure(w);
    return s;
}

// The first 7 bytes of a kind set read as weeks: the option "without control" disregards the courses in
// the way in every week, the others in none.
S SemainesDeDiagnostics(TypeDiagnostics d)
{
    S s;
    for (int32_t k = 0; k < 56; ++k)
        if (d.Contient(k))
            s.Inclure(k);
    return s;
}

// The classes and parts of a course over the weeks.
std::set<std::pair<uint8_t, uint32_t>> ClassesEtParties(uint32_t cours, const S& semaines)
{
    std::set<std::pair<uint8_t, uint32_t>> r;
    TRelationCoursRessource* rel = RelationCoursRessourceCourante();
    if (!rel)
        return r;
    XiPositionGuard garde(rel);
    for (uint32_t n : RelationsDuCours(cours))
        if (XiLireArticle(rel, n) &&
            (rel->GenreRessource == GenreRessource::Classe || rel->GenreRessource == GenreRessource::Partie) &&
            !(rel->DomaineRelation & semaines).EstVide())
            r.insert({rel->GenreRessource, rel->Ressource});
    return r;
}

bool PartagentClassesOuParties(uint32_t a, uint32_t b, const S& semaines)
{
    const auto ra = ClassesEtParties(a, semaines), rb = ClassesEtParties(b, semaines);
    for (const auto& x : ra)
        if (rb.count(x))
            return true;
    return false;
}

struct CoursDuChoixLu {
    uint32_t Place = 0, Duree = 0;
    S Semaines{};
};

bool LireCours(uint32_t cours, CoursDuChoixLu& lu)
{
    TCours c{};
    if (!LireCours(cours, c))
        return false;
    lu.Place = PlaceCours(cours);
    lu.Duree = c.Duree;
    lu.Semaines = c.DomaineCours;
    return true;
}

std::string TexteSemaines(const S& s)
{
    std::string t;
    for (int32_t w = 1; w <= 55; ++w)
        if (s.Contient(w))
            t += (t.empty() ? "" : ", ") + std::to_string(w);
    return t;
}

} // namespace
} // namespace selection_remplacant

using namespace selection_remplacant;

// ---- Options ----

TypeDiagnostics DiagnosticsIgnoresParOption(int32_t option)
{
    TypeDiagnostics preferences = TypeDiagnostics::DeA(56, 60);
    switch (option) {
    case 0: return TypeDiagnostics::DeA(0, 54) | preferences;
    case 3: preferences.Exclure(59); return preferences;
    case 4: preferences.Exclure(60); return preferences;
    case 5: preferences.Exclure(56); return preferences;
    case 6: preferences.Exclure(57); return preferences;
    case 7: preferences.Exclure(58); return preferences;
    default: return preferences;
    }
}

const char* CleOptionRechercheRemplacant(int32_t option)
{
    static const char* const cles[NombreOptionsRechercheRemplacant] = {
        "WinSelectionRemplacantsTousSansControle", "WinSelectionRemplacantsTous",
        "WinSelectionRemplacantsLibre",            "WinSelectionRemplacantsP1",
        "WinSelectionRemplacantsP2",               "WinSelectionRemplacantsTrou",
        "WinSelectionRemplacantsPresentJournee",   "WinSelectionRemplacantsPresentDemiJournee"};
    return option >= 0 && option < NombreOptionsRechercheRemplacant ? cles[option] : cles[1];
}

void TOptionsSelectionRemplacant::Lire(const TProprietes& p)
{
    Recherche = p.LireEntier("RECHERCHE_PROF_REMPLACANT", Recherche);
    if (Recherche < 0 || Recherche >= NombreOptionsRechercheRemplacant)
        Recherche = 0;
    Matiere = p.LireBooleen("MATIERE_SOUHAITEE", Matiere);
    EquipePedagogique = p.LireBooleen("EQUIPE_PEDAGOGIQUE", EquipePedagogique);
    SalleDisponible = p.LireBooleen("SALLE_DISPO", SalleDisponible);
}

void TOptionsSelectionRemplacant::Ecrire(TProprietes& p) const
{
    p.Remplacer("RECHERCHE_PROF_REMPLACANT", ValeurEntier(Recherche));
    p.Remplacer("MATIERE_SOUHAITEE", ValeurBooleen(Matiere));
    p.Remplacer("EQUIPE_PEDAGOGIQUE", ValeurBooleen(EquipePedagogique));
    p.Remplacer("SALLE_DISPO", ValeurBooleen(SalleDisponible));
}

TProprietes& ProprietesSelectionRemplacant()
{
    static TProprietes proprietes;
    return proprietes;
}

bool FiltrerCandidat(const TOptionsSelectionRemplacant& options, bool autreGenre, uint32_t cours, uint32_t matiere)
{
    if (autreGenre)
        return true;
    const uint32_t professeur = XiNumeroCourant(TableDeGenreRessource(GenreRessource::Professeur));
    if (professeur == 0 || NomProfesseurCourantVide())
        return false;
    if (options.Recherche > 1 && !RemplacantPotentielProfesseur(professeur))
        return false;
    if (options.Matiere) {
        std::vector<uint32_t> matieres;
        ParcourirMatieresDuRemplacant(professeur, [&] {
            if (const TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante())
                matieres.push_back(r->NumeroMatiere);
            return false;
        });
        const auto dans = [&](uint32_t m) { return std::find(matieres.begin(), matieres.end(), m) != matieres.end(); };
        if (!dans(MatiereCours(cours)) && !(matiere != 0 && dans(matiere)))
            return false;
    }
    if (options.EquipePedagogique) {
        // The teaching team of the course's classes.
        TListeCardinaux classes{}, equipe{};
        AjouterClassesDuCours(cours, classes);
        bool dedans = false;
        for (uint32_t i = 0; i < classes.Nombre && !dedans; ++i) {
            ListerEquipePedagogique(GenreRessource::Classe, classes.Elements[i], equipe, S::Toutes());
            uint32_t position = 0;
            dedans = ChercherDansListeTriee(professeur, equipe, position);
        }
        LibererListeCardinaux(classes);
        LibererListeCardinaux(equipe);
        if (!dedans)
            return false;
    }
    return true;
}

uint32_t CumulRemplacements(uint32_t professeur, double debut, double fin)
{
    TAssociationCardinalDomaine substituts;
    TOutilSubstitut::RemplacementsDuProfesseur(professeur, 1, debut, fin, true, substituts);
    uint32_t cumul = 0;
    for (int32_t i = 0; i < substituts.NombreCouples(); ++i) {
        const uint32_t s = substituts.CleALaPosition(i);
        cumul += uint32_t(TMethodesDomaine::NombreDeSemaines(substituts.Valeur(s))) * DureeCours(s);
    }
    return cumul;
}

std::string TexteZone(uint32_t cours, const TPlaceEtDuree& zone)
{
    const uint32_t parJour = std::max<int32_t>(InfosBase().NombrePlacesParJour, 1);
    return TraduireCleFormat("FicSelectionRemplacantZone",
                             {NomJourOuvreDeRang(int32_t(zone.Place / parJour)),
                              TexteHoraire(GenreHoraireDebut, int32_t(zone.Place % parJour)), int32_t(zone.Duree),
                              int32_t(IdentCours(cours)), TexteSemaines(zone.Semaines)});
}

// ---- The request cut into zones ----

void TChoixRemplacant::InitialiserPourCours(uint32_t cours, const S& semaines, uint8_t genre,
                                            uint32_t ressourceRemplacee)
{
    Cours = cours;
    Semaines = semaines;
    Genre = genre;
    RessourceRemplacee = ressourceRemplacee;
    Zones.Vider();
    ZonesParRessource.clear();
    Zones.AjouterZoneDuCours(cours, semaines);
}

bool TChoixRemplacant::InitialiserPourAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut,
                                              uint32_t placeFin, bool seulementAbsences)
{
    Genre = genre;
    RessourceRemplacee = ressource;
    Cours = 0;
    Semaines = TMethodesDomaine::DomaineEntreDeuxDates(DateDePlaceCalendaire(placeDebut), DateDePlaceCalendaire(placeFin),
                                                       InfosBase().DateDebutAnnee);
    Zones.Vider();
    ZonesParRessource.clear();
    Zones.AjouterZonesDAbsence(genre, ressource, placeDebut, placeFin, seulementAbsences);
    return Zones.Nombre() > 0;
}

void TChoixRemplacant::Fournir(TypeDiagnostics ignores, const TEvaluationRemplacement::TFiltre& filtre,
                               TFournitureRemplacants& f)
{
    f.Semaines = Semaines;
    f.EnDurees = true;
    f.Total = 0;
    f.Aucun = f.Permanence = Cours == 0 && RessourceRemplacee != 0;
    f.Resultat.clear();
    ZonesParRessource.clear();
    Evaluations = 0;
    const S semainesIgnorees = SemainesDeDiagnostics(ignores);
    const TypeDiagnostics libres = ignores | MasqueDiagnosticsSouples;
    TEvaluationRemplacement e;
    struct Course {
        uint32_t Debut = 0, Longueur = 0;
    };
    std::map<uint32_t, Course> courses;
    for (const auto& [c, zones] : Zones.Tout()) {
        for (const TPlaceEtDuree& z : zones) {
            for (int32_t w = 1; w <= 55; ++w) {
                if (!z.Semaines.Contient(w))
                    continue;
                f.Total += z.Duree;
                const S une = SemaineDuChoix(w);
                ++Evaluations;
                if (!e.EvaluerALaPlace(c, Genre, RessourceRemplacee, une,
                                       TPlaceEtDuree{z.Place, z.Duree, PeriodeCours::SemaineAB, une}, filtre,
                                       semainesIgnorees, Cours == 0))
                    continue;
                courses.clear();
                for (uint32_t p = z.Place; p < z.Place + z.Duree; ++p) {
                    for (uint32_t r : e.RessourcesLibresALaPlace(p, libres, false)) {
                        ++f.Resultat[r];
                        Course& run = courses[r];
                        if (run.Longueur > 0 && run.Debut + run.Longueur == p)
                            ++run.Longueur;
                        else
                            run = {p, 1};
                        // Each run recorded as it grows: the longer one replaces the shorter of its week.
                        ZonesParRessource[r].AjouterZone(c, run.Debut, run.Longueur, PeriodeCours::SemaineAB, une);
                    }
                }
            }
        }
    }
    if (Cours != 0 && EstSubstitutOrphelin(Cours))
        for (auto it = f.Resultat.begin(); it != f.Resultat.end();)
            it = it->second < f.Total ? f.Resultat.erase(it) : std::next(it);
}

bool TChoixRemplacant::PlaceDansZones(int32_t ressource, uint32_t place) const
{
    if (ressource == LigneRemplacant::Rien)
        return false;
    const auto dans = [place](const TMultiAssociationCardinalPlaceEtDuree& zones) {
        for (const auto& [c, liste] : zones.Tout())
            for (const TPlaceEtDuree& z : liste)
                if (place >= z.Place && place < z.Place + z.Duree)
                    return true;
        return false;
    };
    // The rows none and study hall take the whole request.
    if (ressource < 0)
        return dans(Zones);
    const auto it = ZonesParRessource.find(uint32_t(ressource));
    return it != ZonesParRessource.end() && dans(it->second);
}

bool TChoixRemplacant::Valider(int32_t choisi, bool complet, const TConfirmerFairePlace& confirmer,
                               const TSignalerEchec& signaler, std::vector<std::string>* restees)
{
    if (choisi == LigneRemplacant::Rien)
        return false;
    bool tout = true;
    const auto placer = [&](uint32_t c, const S& semaines, const TPlaceEtDuree& z) {
        if (!PlacerZone(c, choisi, semaines, z, confirmer, signaler)) {
            tout = false;
            if (restees)
                restees->push_back(TexteZone(c, z));
        }
    };
    // Copies: placing changes the base, never the zones, but a refresh of the caller might.
    const auto zones = Zones.Tout();
    if (complet || choisi < 0) {
        for (const auto& [c, liste] : zones)
            for (const TPlaceEtDuree& z : liste)
                placer(c, z.Semaines, z);
        return tout;
    }
    const auto it = ZonesParRessource.find(uint32_t(choisi));
    if (it == ZonesParRessource.end())
        return false;
    const auto runs = it->second.Tout();
    for (const auto& [c, liste] : runs) {
        const auto zc = zones.find(c);
        for (const TPlaceEtDuree& z : liste) {
            // The weeks of the request's zones of the course that hold the run.
            S semaines{};
            if (zc != zones.end())
                for (const TPlaceEtDuree& r : zc->second)
                    if (z.Place >= r.Place && z.Place + z.Duree <= r.Place + r.Duree &&
                        !(r.Semaines & z.Semaines).EstVide())
                        semaines = semaines | r.Semaines;
            placer(c, semaines.EstVide() ? z.Semaines : semaines, z);
        }
    }
    return tout;
}

bool TChoixRemplacant::PlacerZone(uint32_t cours, int32_t ressource, const S& semaines, const TPlaceEtDuree& zone,
                                  const TConfirmerFairePlace& confirmer, const TSignalerEchec& signaler)
{
    TCours* table = TableCoursCourante();
    if (!table)
        return false;
    XiPositionGuard garde(table);
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    const uint32_t substitut = ressource > 0 ? uint32_t(ressource) : 0;
    const auto poser = [&](bool force) {
        if (ressource == LigneRemplacant::Permanence)
            return e.CreerSubstitut(cours, semaines, false, true, force, zone.Duree, zone.Place, zone.Semaines) != 0;
        const uint32_t n = e.PoserSubstitutAvecRemplacant(cours, Genre, force, zone.Duree, zone.Place, zone.Semaines,
                                                          semaines, 0, substitut, RessourceRemplacee);
        if (n != 0 && ressource == LigneRemplacant::Aucun)
            e.RetirerSemainesSubstitut(n, zone.Semaines, 0);
        return n != 0;
    };
    const auto signalerErreur = [&](const std::exception& x) {
        if (signaler)
            signaler(x.what());
        return false;
    };
    try {
        if (poser(false))
            return true;
        if (signaler)
            signaler({});
        return false;
    } catch (const EErreurPoseSubstitutFairePlace& erreur) {
        uint32_t genant = 0;
        CoursDuChoixLu b;
        if (erreur.CoursGenants.size() == 1 && LireCours(erreur.CoursGenants[0], b))
            genant = erreur.CoursGenants[0];
        const bool offert = Genre == GenreRessource::Professeur && substitut != 0 && genant != 0 &&
                            b.Place == zone.Place && b.Duree == zone.Duree &&
                            (zone.Semaines - b.Semaines).EstVide();
        int32_t reponse = 0;
        if (Cours == 0 && erreur.Drapeaux == 48 && genant != 0 && CoursNormalDuSubstitut(genant) == cours)
            reponse = 1;
        else if (confirmer)
            reponse = confirmer(erreur, offert);
        try {
            if (reponse == 1) {
                if (erreur.Drapeaux & 0x20)
                    for (const auto& r : e.RemplacantsDuCoursSurSemaines(cours, semaines, 2))
                        ReduireSubstitutHorsPlage(r.Substitut, zone.Place, zone.Duree, zone.Semaines);
                if (poser(true))
                    return true;
                if (signaler)
                    signaler({});
                return false;
            }
            if (reponse == 2 && offert) {
                if (PoserSubstitutSurModele(cours, genant, true, 0, zone.Semaines, semaines) != 0)
                    return true;
                if (signaler)
                    signaler({});
            }
        } catch (const Exception& x) {
            return signalerErreur(x);
        }
        return false;
    } catch (const Exception& x) {
        return signalerErreur(x);
    }
}

// ---- The search at every place of a week ----

void TRechercheChangementPlace::Initialiser(uint32_t cours, const S& semainesCours, uint8_t genre,
                                            uint32_t ressourceRemplacee)
{
    Cours = cours;
    SemainesCours = semainesCours;
    Genre = genre;
    RessourceRemplacee = ressourceRemplacee;
    ProfesseurChoisi = ressourceRemplacee;
    CoursDuChoixLu lu;
    if (LireCours(cours, lu)) {
        Duree = std::max<uint32_t>(lu.Duree, 1);
        PlaceCours = lu.Place;
    }
}

void TRechercheChangementPlace::Fournir(int32_t semaine, TypeDiagnostics ignores,
                                        const TEvaluationRemplacement::TFiltre& filtre, bool sansSalles,
                                        TFournitureRemplacants& f)
{
    const S une = SemaineDuChoix(semaine);
    f.Semaines = une;
    f.EnDurees = false;
    f.Total = 0;
    f.Aucun = f.Permanence = false;
    f.Resultat.clear();
    ProfesseursParPlace.clear();
    SallesParPlace.clear();
    Evaluation.EvaluerToutesPlaces(Cours, GenreRessource::Professeur, RessourceRemplacee, 0, SemainesCours,
                                   TPlaceEtDuree{PlaceCours, Duree, PeriodeCours::SemaineAB, une}, filtre, !sansSalles);
    const TypeDiagnostics libres = ignores | MasqueDiagnosticsSouples;
    const uint32_t parSemaine = uint32_t(std::max<int32_t>(InfosBase().NombrePlacesParSemaine, 0));
    bool trouve = false;
    for (uint32_t p = 0; p < parSemaine; ++p) {
        const bool avecCours = !(p == PlaceCours && SemainesCours.Contient(semaine));
        for (uint32_t t : Evaluation.RessourcesLibresALaPlace(p, libres, avecCours)) {
            ++f.Resultat[t];
            ProfesseursParPlace.emplace(p, t);
            trouve = trouve || t == ProfesseurChoisi;
        }
        for (uint32_t s : Evaluation.SallesLibresALaPlace(p))
            SallesParPlace.emplace(p, s);
    }
    if (!trouve)
        ProfesseurChoisi = 0;
}

void TRechercheChangementPlace::EvaluerChoisi(int32_t semaine, bool sansSalles)
{
    if (ProfesseurChoisi == 0)
        return;
    TEvaluationRemplacement seul;
    seul.EvaluerToutesPlaces(Cours, GenreRessource::Professeur, RessourceRemplacee, ProfesseurChoisi, SemainesCours,
                             TPlaceEtDuree{PlaceCours, Duree, PeriodeCours::SemaineAB, SemaineDuChoix(semaine)}, nullptr,
                             !sansSalles);
}

namespace selection_remplacant {
namespace {
std::vector<uint32_t> EnOrdreDeNom(uint8_t genre, const std::multimap<uint32_t, uint32_t>& m, uint32_t place)
{
    std::vector<std::pair<uint32_t, uint32_t>> v;
    const auto [a, b] = m.equal_range(place);
    for (auto it = a; it != b; ++it)
        v.emplace_back(PositionDeRessource(genre, it->second), it->second);
    std::sort(v.begin(), v.end());
    std::vector<uint32_t> r;
    r.reserve(v.size());
    for (const auto& [position, ressource] : v)
        r.push_back(ressource);
    return r;
}
} // namespace
} // namespace selection_remplacant

std::vector<uint32_t> TRechercheChangementPlace::ProfesseursLibres(uint32_t place) const
{
    return EnOrdreDeNom(GenreRessource::Professeur, ProfesseursParPlace, place);
}

std::vector<uint32_t> TRechercheChangementPlace::SallesLibres(uint32_t place) const
{
    return EnOrdreDeNom(GenreRessource::Salle, SallesParPlace, place);
}

uint32_t TRechercheChangementPlace::NombreLibres(uint32_t place) const
{
    const uint32_t parJour = uint32_t(std::max<int32_t>(InfosBase().NombrePlacesParJour, 1));
    if (place % parJour + Duree > parJour)
        return 0;
    return uint32_t(ProfesseursParPlace.count(place));
}

bool TRechercheChangementPlace::SalleInitialeDisponible(int32_t semaine, uint32_t place) const
{
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TCours* table = TableCoursCourante();
    TRelationCoursRessource* rel = RelationCoursRessourceCourante();
    if (!table || !rel)
        return false;
    XiPositionGuard garde(table);
    XiPositionGuard gardeRelations(rel);
    const uint32_t copie = e.CreerCoursTemporaire(Cours, SemainesCours, Duree, SemaineDuChoix(semaine));
    if (copie == 0)
        return false;
    bool libre = false;
    try {
        for (;;) {
            uint32_t autre = 0;
            for (uint32_t n : RelationsDuCours(copie))
                if (XiLireArticle(rel, n) && rel->GenreRessource != GenreRessource::Salle) {
                    autre = n;
                    break;
                }
            if (autre == 0)
                break;
            SupprimerRelationEtComposantes(autre);
        }
        XiLireArticle(table, copie);
        e.VerifierEtFairePlace(SemaineDuChoix(semaine), place, SemainesCours, Cours, false, Duree);
        libre = true;
    } catch (const Exception&) {
        libre = false;
    }
    SupprimerRelationsEtCoursTemporaire(copie);
    return libre;
}

bool TRechercheChangementPlace::Poser(int32_t semaine, uint32_t place, int64_t salle,
                                      const TConfirmerFairePlace& confirmer, const TSignalerEchec& signaler)
{
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    const S une = SemaineDuChoix(semaine);
    const auto signalerErreur = [&](const std::exception& x) {
        if (signaler)
            signaler(x.what());
        return false;
    };
    const auto poser = [&](bool force) {
        return e.PoserSubstitutAvecRemplacant(Cours, GenreRessource::Professeur, force, Duree, place, une,
                                              SemainesCours, salle, ProfesseurChoisi, RessourceRemplacee) != 0;
    };
    try {
        if (poser(false))
            return true;
        if (signaler)
            signaler({});
        return false;
    } catch (const EErreurPoseSubstitutFairePlace& erreur) {
        uint32_t genant = 0;
        CoursDuChoixLu b;
        if (erreur.CoursGenants.size() == 1 && LireCours(erreur.CoursGenants[0], b))
            genant = erreur.CoursGenants[0];
        const bool offert = Genre == GenreRessource::Professeur && genant != 0 && b.Place == place &&
                            b.Duree == Duree && b.Semaines.Contient(semaine) &&
                            !PartagentClassesOuParties(Cours, genant, une);
        const int32_t reponse = confirmer ? confirmer(erreur, offert) : 0;
        try {
            if (reponse == 1)
                return poser(true) || (signaler && (signaler({}), false));
            if (reponse == 2 && offert)
                return PoserSubstitutSurModele(Cours, genant, true, salle, une, SemainesCours) != 0 ||
                       (signaler && (signaler({}), false));
        } catch (const Exception& x) {
            return signalerErreur(x);
        }
        return false;
    } catch (const Exception& x) {
        return signalerErreur(x);
    }
}
