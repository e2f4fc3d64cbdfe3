/*
 * Builds, sorts and words the rows of the class service preparation list, and runs the commands
 * that change the services behind them. ConstruireLignesPreparationService fills one shared state
 * with band rows and grouped services, then CalculerClesTriPreparation gives each row its key and
 * sorts an index over them. The readers and the text functions work from that state, so a build
 * has to come first. The commands write straight to the service and course tables and leave the
 * rows untouched, so the list shows their effect only after another build.
 */
#include "forecast/preparation/WinAffPreparationServiceClasse.h"

#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

using namespace cadre;

// Holds one of the names in ColonnesPreparationService, the form CalculerClesTriPreparation looks
// up.
std::string ColonneTriPreparationService = "ColMatiereService";
bool AfficherServicesInactifs = true;
bool AffichagePreparationServiceActif = false;

namespace win_aff_preparation_service_classe {
namespace {

constexpr uint8_t GenreQuestionPSC = 1;

// Lignes keeps the order of construction and Ordre holds indexes into it in display order. Sorting
// therefore never moves a row, and the LigneTete indexes stay valid.
struct TEtatPreparation {
    std::vector<TLigneServicePreparation> Lignes;
    std::vector<size_t> Ordre;
    bool Inactifs = true;
};

TEtatPreparation& EtatPSC()
{
    // One instance serves the whole program, so building a list replaces the previous one for
    // every reader.
    static TEtatPreparation etat;
    return etat;
}

uint32_t PositionPSC(const Table& t, uint32_t numero, int32_t index)
{
    return numero == 0 ? 0 : XiPositionDeArticle(Handle(t), numero, index);
}

// Rounds to the nearest second, so that two durations differing only by floating-point noise get
// the same sort key: 0.0625 day gives 5400.
int64_t SecondesPSC(double jours) { return int64_t(std::floor(jours * 86400.0 + 0.5)); }

std::vector<uint32_t> FilsPSC(uint32_t pere)
{
    // The numbers are gathered before any use, so callers may look up or change other services
    // without disturbing the walk.
    std::vector<uint32_t> fils;
    SansChangerCourant(TableServicePrevisionnel, [&] {
        PourChaqueFilsServicePrevisionnel(pere, [&] {
            fils.push_back(NumeroServicePrevisionnelCourant());
            return false;
        });
        return true;
    });
    return fils;
}

// The distinct MEF of the service's subject-MEF relations.
std::set<uint32_t> MEFsDuServicePSC(uint32_t service)
{
    std::set<uint32_t> mefs;
    SansChangerCourant(TableServicePrevisionnel, [&] {
        PourChaqueMatiereMEFDuService(service, [&] {
            mefs.insert(MEFCourant());
            return false;
        });
        return true;
    });
    return mefs;
}

// How many services the alignment of the service holds; 0 outside any alignment.
uint32_t ServicesDeLAlignementPSC(uint32_t service)
{
    // Stays 0 when the service is not found. A service alone in its alignment gives 1, a case the
    // callers tell apart from 0 and from several.
    uint32_t n = 0;
    SansChangerCourant(TableServicePrevisionnel, [&] {
        if (Chercher(TableServicePrevisionnel, service))
            PourChaqueServiceDeLAlignementDuServiceCourant([&] { return ++n, 0; });
        return true;
    });
    return n;
}

bool DureesEgalesPSC(double a, double b) { return DureesEgales(TypeDuree{a}, TypeDuree{b}); }

void RemplirLignePSC(TLigneServicePreparation& l, const std::vector<uint32_t>& groupe, uint32_t numero, bool inactifs,
                     uint32_t pereDuPremier)
{
    // Only the first service is read: ServicesIdentiques has already matched the others on
    // subject, hours, weighting, modality, state and course lines.
    const TServicePrevisionnel s = LireServicePrevisionnel(groupe.front());
    l.Services = groupe;
    std::sort(l.Services.begin(), l.Services.end());
    l.Actif = s.Desactive == 0;
    // An inactive row is still built when inactive ones are not wanted; it is only marked hidden,
    // and the sort sends it to the end.
    l.Visible = l.Actif || inactifs;
    // One service aligned with at least one other is enough to mark the whole row.
    for (uint32_t g : groupe)
        if (ServicesDeLAlignementPSC(g) > 1)
            l.Aligne = true;
    l.Matiere = s.Matiere;
    // The floor of 1 keeps a service's subject position above 0 even when the subject is 0 or has
    // no position.
    l.PositionMatiere = std::max<uint32_t>(1, PositionPSC(TableMatiere, s.Matiere, 3));
    l.NombreDeFils = s.NombreDeFils > 0 ? uint32_t(s.NombreDeFils) : 0;
    l.DureeClasse = s.DureeClasse;
    l.DureeDedoublee = s.DureeDedoublee;
    l.DureeReduite = s.DureeReduite;
    l.DureeEleve = s.DureeClasse + s.DureeDedoublee + s.DureeReduite;
    l.Ponderation = s.Ponderation;
    l.ModaliteDElection = s.ModaliteDElection;
    l.EstPere = s.EstPere != 0;
    // Only a service that stands alone and follows exactly one MEF is placed under that MEF's
    // band. The relations are read on the top service, which is why a sub-service row passes its
    // father's number here.
    if (groupe.size() == 1) {
        const std::set<uint32_t> mefs = MEFsDuServicePSC(pereDuPremier);
        if (mefs.size() == 1)
            l.PositionMEF = PositionPSC(TableMEF, *mefs.begin(), 3);
    }
    // Course lines are read up to the first one whose count is 0. A line of genre 1 counts double,
    // so 3 courses of genre 1 and 2 of another genre give 8. The additions assume a freshly
    // created row.
    SansChangerCourant(TableCoursPrevisionnel, [&] {
        if (!ChercherCoursPrevisionnelDuService(groupe.front()))
            return true;
        const TCoursPrevisionnel* c = CoursPrevisionnelCourant();
        for (size_t i = 0; c != nullptr && i < size_t(NombreLignesCoursPrevisionnel) && c->TableNombreCours[i] != 0; ++i) {
            l.NombreCours += int32_t(c->TableNombreCours[i]) * (c->TableGenreDureeCours[i] == 1 ? 2 : 1);
            // Durations are kept in whole minutes, with 1440 in a day: 0.0625 day becomes 90.
            l.DureesCours.push_back(uint32_t(std::lround(c->TableDureeCours[i] * 1440.0)));
            l.MarquesQ.push_back(c->TablePeriodeCours[i] != 2 ? 1 : 0);
        }
        return true;
    });
    l.LigneTete = numero;
}

TLigneServicePreparation BandePSC(uint32_t mef)
{
    // A band is a title row with no service. It is marked as a father and as visible, so it gets
    // its own sort key and is never hidden. MEF 0 stands for the common band.
    TLigneServicePreparation b;
    b.Visible = b.EstPere = b.Actif = true;
    b.MEF = mef;
    b.PositionMEF = mef == 0 ? 0 : PositionPSC(TableMEF, mef, 3);
    return b;
}

void TrierPSC()
{
    TEtatPreparation& e = EtatPSC();
    e.Ordre.resize(e.Lignes.size());
    for (size_t i = 0; i < e.Ordre.size(); ++i)
        e.Ordre[i] = i;
    std::stable_sort(e.Ordre.begin(), e.Ordre.end(), [&](size_t a, size_t b) {
        const TLigneServicePreparation &x = e.Lignes[a], &y = e.Lignes[b];
        // Hidden rows go last, then come the band position, the sort key and the head row. Within
        // a group the father precedes its sub-services, because false sorts before true. The
        // stable sort then keeps the sub-services in construction order.
        return std::make_tuple(!x.Visible, x.PositionMEF, x.CleTri, x.LigneTete, !x.EstPere) <
               std::make_tuple(!y.Visible, y.PositionMEF, y.CleTri, y.LigneTete, !y.EstPere);
    });
}

} // namespace
} // namespace win_aff_preparation_service_classe

using namespace win_aff_preparation_service_classe;

const std::vector<std::string>& ColonnesPreparationService()
{
    // The order is binding: CalculerClesTriPreparation switches on the position in this list,
    // where ColPonderation is 7 for example. Moving or inserting a name means renumbering its
    // cases.
    static const std::vector<std::string> colonnes = {
        "ColActivationService", "ColMatiereService",   "ColModaliteService", "ColDureeEleve",  "ColDureeClasseEntiere",
        "ColDureeReduite",      "ColDureeDedoublee",   "ColPonderation",     "ColNombreCours", "ColDureeCours"};
    return colonnes;
}

// Tells whether two services can share one row. Two services of the same class never match, so a
// service does not match itself either.
bool ServicesIdentiques(uint32_t a, uint32_t b)
{
    if (!ServicePrevisionnelExiste(a) || !ServicePrevisionnelExiste(b))
        return false;
    const TServicePrevisionnel x = LireServicePrevisionnel(a), y = LireServicePrevisionnel(b);
    if (x.Desactive != y.Desactive || x.Matiere != y.Matiere || x.NombreDeFils != y.NombreDeFils ||
        x.ModaliteDElection != y.ModaliteDElection || x.Ponderation != y.Ponderation || x.Classe == y.Classe ||
        !DureesEgalesPSC(x.DureeClasse, y.DureeClasse) || !DureesEgalesPSC(x.DureeDedoublee, y.DureeDedoublee) ||
        !DureesEgalesPSC(x.DureeReduite, y.DureeReduite) || !MemesLignesDeCoursDesServices(a, b))
        return false;
    // Sub-services are compared only below a father that has some, which also ends the recursion.
    if (x.EstPere == 0 || x.NombreDeFils <= 0)
        return true;
    const std::vector<uint32_t> fx = FilsPSC(a), fy = FilsPSC(b);
    if (fx.size() != fy.size())
        return false;
    // Sub-services are matched by rank, so the same ones met in a different order make the fathers
    // differ.
    for (size_t i = 0; i < fx.size(); ++i)
        if (!ServicesIdentiques(fx[i], fy[i]))
            return false;
    return true;
}

void LibererLignesPreparationService()
{
    // Pointers and references to rows obtained earlier are invalid from here on, and each rebuild
    // passes through this function.
    EtatPSC().Lignes.clear();
    EtatPSC().Lignes.shrink_to_fit();
    EtatPSC().Ordre.clear();
}

void ConstruireLignesPreparationService(const std::vector<uint32_t>& classes, bool inactifs, std::string_view colonne)
{
    LibererLignesPreparationService();
    TEtatPreparation& e = EtatPSC();
    e.Inactifs = inactifs;
    // The set removes duplicates: a MEF followed by several of the chosen classes gets a single
    // band.
    std::set<uint32_t> mefs;
    for (uint32_t c : classes)
        for (uint32_t m : MEFsSuivisParLaClasse(c))
            mefs.insert(m);
    for (uint32_t m : mefs)
        e.Lignes.push_back(BandePSC(m));

    // Only top services are collected, their sub-services being reached later through FilsPSC. The
    // set also gives an ascending order, so the lowest number leads each group.
    std::set<uint32_t> services;
    SansChangerCourant(TableServicePrevisionnel, [&] {
        for (uint32_t c : classes)
            PourChaqueServiceDeLaClasse(c, [&] {
                if (ServicePrevisionnelCourant()->EstPere != 0)
                    services.insert(NumeroServicePrevisionnelCourant());
                return false;
            });
        return true;
    });

    bool bandeCommune = false;
    // Each pass takes the lowest remaining service, gathers those identical to it, adds their rows
    // and removes them all. With 4, 7 and 9 where 4 and 9 match, the first pass makes the group 4
    // and 9, the second 7 alone. Since the leader is always removed, the loop ends.
    while (!services.empty()) {
        const uint32_t s = *services.begin();
        std::vector<uint32_t> groupe{s};
        for (auto t = std::next(services.begin()); t != services.end(); ++t)
            if (ServicesIdentiques(s, *t))
                groupe.push_back(*t);
        // The head is remembered by index and not by reference, because adding the next rows may
        // reallocate the vector.
        const uint32_t tete = uint32_t(e.Lignes.size());
        TLigneServicePreparation haut;
        RemplirLignePSC(haut, groupe, tete, inactifs, s);
        e.Lignes.push_back(std::move(haut));
        // The j-th sub-services of the group's services make one row each.
        std::vector<std::vector<uint32_t>> fils;
        for (uint32_t g : groupe)
            fils.push_back(FilsPSC(g));
        for (size_t j = 0; j < fils.front().size(); ++j) {
            std::vector<uint32_t> sous;
            for (const auto& f : fils)
                if (j < f.size())
                    sous.push_back(f[j]);
            TLigneServicePreparation l;
            RemplirLignePSC(l, sous, tete, inactifs, s);
            // A sub-service stays in its top service's group.
            l.PositionMEF = e.Lignes[tete].PositionMEF;
            l.LigneTete = tete;
            e.Lignes.push_back(std::move(l));
        }
        // The common band is added once, on the first group that needs it: several services
        // together, or one service with more than one MEF. Its place in Lignes does not matter, as
        // the sort decides where it appears.
        if (!bandeCommune) {
            bool commune = groupe.size() > 1;
            for (size_t i = 0; !commune && i < groupe.size(); ++i)
                commune = MEFsDuServicePSC(groupe[i]).size() > 1;
            if (commune) {
                e.Lignes.push_back(BandePSC(0));
                bandeCommune = true;
            }
        }
        for (uint32_t g : groupe)
            services.erase(g);
    }
    CalculerClesTriPreparation(colonne);
}

void CalculerClesTriPreparation(std::string_view colonne)
{
    TEtatPreparation& e = EtatPSC();
    const auto& noms = ColonnesPreparationService();
    // An unknown name gives the size of the list, which no case handles. The first key then stays
    // 0 and the rows fall back to subject order, exactly as for the subject column.
    const size_t c = size_t(std::find(noms.begin(), noms.end(), colonne) - noms.begin());
    for (TLigneServicePreparation& l : e.Lignes) {
        if (!l.EstPere)
            continue;
        int64_t v = 0;
        if (!l.EstBande())
            switch (c) {
            case 0: v = l.Actif ? 0 : 1; break;
            case 2: {
                // Character codes are used so that the rows sort by displayed letter and not by
                // modality number: F, N, O, S, X. The space, 32, places rows without a letter
                // first.
                static constexpr std::array<int64_t, 6> lettres = {32, 'S', 'O', 'F', 'N', 'X'};
                v = l.ModaliteDElection < lettres.size() ? lettres[l.ModaliteDElection] : 32;
                break;
            }
            case 3: v = SecondesPSC(l.DureeEleve); break;
            case 4: v = SecondesPSC(l.DureeClasse); break;
            case 5: v = SecondesPSC(l.DureeReduite); break;
            case 6: v = SecondesPSC(l.DureeDedoublee); break;
            case 7: v = PositionPSC(TablePonderation, l.Ponderation, 4); break;
            case 8:
            case 9: v = l.NombreCours; break;
            default: break;
            }
        // The subject position and the modality break ties between rows with an equal value in the
        // chosen column.
        l.CleTri = {v, l.PositionMatiere, l.ModaliteDElection};
    }
    // Sub-services take their father's key, otherwise sorting on their own hours would separate
    // them from it. This needs a second pass, once the fathers have their keys.
    for (TLigneServicePreparation& l : e.Lignes)
        if (!l.EstPere && l.LigneTete < e.Lignes.size())
            l.CleTri = e.Lignes[l.LigneTete].CleTri;
    TrierPSC();
}

const std::vector<TLigneServicePreparation>& LignesPreparationService() { return EtatPSC().Lignes; }

const std::vector<size_t>& OrdreAffichagePreparationService() { return EtatPSC().Ordre; }

// Hidden rows are sorted last, so the positions below this count in
// OrdreAffichagePreparationService are exactly the visible rows. When inactive rows are wanted
// none is hidden, and the total is enough.
uint32_t NombreLignesPreparationAffichees()
{
    const TEtatPreparation& e = EtatPSC();
    if (e.Inactifs)
        return uint32_t(e.Lignes.size());
    return uint32_t(std::count_if(e.Lignes.begin(), e.Lignes.end(), [](const auto& l) { return l.Visible; }));
}

const TLigneServicePreparation* LignePreparationAffichee(size_t position)
{
    // The pointer leads into the shared rows and lasts until the next build or release. Another
    // sort leaves it valid but may change the row found at a given position.
    const TEtatPreparation& e = EtatPSC();
    return position < e.Ordre.size() ? &e.Lignes[e.Ordre[position]] : nullptr;
}

// ---- Cell texts ----------------------------------------------------------------------------------------

std::string TexteBandeau(const TLigneServicePreparation& l, uint32_t classesChoisies)
{
    if (l.MEF != 0)
        return LibelleLongMEF(l.MEF);
    // The common band gathers services shared between MEF when a single class is chosen, and
    // between classes otherwise, hence the two wordings.
    return TraduireCle(classesChoisies == 1 ? "FicAffPreparationServiceMatieresCommunesAAMoinsDeuxMEF"
                                            : "FicAffPreparationServiceMatieresCommunesAAMoinsDeuxClasses");
}

std::string TexteMatiereLigne(const TLigneServicePreparation& l)
{
    if (l.EstBande())
        return {};
    std::string t = LibelleMatiere(l.Matiere);
    if (l.EstPere)
        return t;
    // The two spaces of indent count towards the 32 characters, leaving 30 for the subject name.
    t = "  " + t;
    // Cut at 32 characters, never inside one.
    size_t caracteres = 0, i = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The loop stops on
    // the first byte of the 33rd character, so the cut keeps accented letters whole.
    for (; i < t.size(); ++i)
        if ((uint8_t(t[i]) & 0xC0) != 0x80 && caracteres++ == 32)
            break;
    return t.substr(0, i);
}

std::string TexteModaliteLigne(const TLigneServicePreparation& l)
{
    static constexpr std::array<const char*, 6> lettres = {"", "S", "O", "F", "N", "X"};
    return l.ModaliteDElection < lettres.size() ? lettres[l.ModaliteDElection] : "";
}

std::string TexteDureePreparation(double duree)
{
    return duree > 0 && DureeSuperieureAReel(TypeDuree{duree}, 0) ? TOutilDuree::DureeEnChaine(TypeDuree{duree})
                                                                   : std::string();
}

std::string TexteDureeEleveLigne(const TLigneServicePreparation& l)
{
    // Unlike the other hours, a total of 0 is written out here. Bands and sub-services stay empty.
    return l.EstPere && !l.EstBande() ? TOutilDuree::DureeEnChaine(TypeDuree{l.DureeEleve}) : std::string();
}

std::string TextePonderationLigne(const TLigneServicePreparation& l)
{
    return l.Ponderation == 0 ? std::string() : LibellePonderation(l.Ponderation);
}

std::string TexteNombreCoursLigne(const TLigneServicePreparation& l)
{
    return l.NombreCours != 0 ? std::to_string(l.NombreCours) : "-";
}

std::string TexteDureesCoursLigne(const TLigneServicePreparation& l)
{
    if (l.DureesCours.empty())
        return "-";
    std::string t;
    for (size_t i = 0; i < l.DureesCours.size(); ++i) {
        std::string d = TOutilDuree::DureeEnChaine(TypeDuree{l.DureesCours[i] / 1440.0});
        // Whole hours without their minutes.
        if (d.size() > 2 && d.compare(d.size() - 2, 2, "00") == 0) {
            // A text such as 2,00 loses its zeros and then the separator left hanging, giving 2. A
            // text made only of 00 is too short to enter here and is kept.
            d.resize(d.size() - 2);
            if (!d.empty() && (d.back() == ',' || d.back() == '.'))
                d.pop_back();
        }
        if (i < l.MarquesQ.size() && l.MarquesQ[i] != 0)
            d += "(Q)";
        t += (i == 0 ? "" : ", ") + d;
    }
    return t;
}

std::string TexteMEFsClasse(uint32_t classe)
{
    std::string t;
    for (uint32_t m : MEFsSuivisParLaClasse(classe))
        t += (t.empty() ? "" : ", ") + CodeCompletMEF(m);
    return t;
}

// ---- Shared routines -----------------------------------------------------------------------------------

bool ConfirmerSiServiceAligne(const std::string& cleQuestion)
{
    // Works on the current service, so the caller must have positioned the table. With no current
    // service there is nothing to ask and the answer is yes.
    const uint32_t service = NumeroServicePrevisionnelCourant();
    if (service == 0 || !ServicePrevisionnelExiste(service))
        return true;
    uint32_t n = ServicesDeLAlignementPSC(service);
    // A father outside any alignment may still have aligned sub-services; the first one found is
    // enough to ask. Here an alignment holding a single service counts too, whereas a row is
    // marked aligned only from two.
    if (n == 0 && LireServicePrevisionnel(service).EstPere != 0)
        for (uint32_t f : FilsPSC(service))
            if ((n = ServicesDeLAlignementPSC(f)) != 0)
                break;
    // Makes the service current again after the walks, since callers go on working with it.
    Chercher(TableServicePrevisionnel, service);
    if (n == 0)
        return true;
    return AfficherMessage(true, TraduireCle(cleQuestion), std::string(), true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, GenreQuestionPSC) == ResultatMessage::Oui;
}

bool ConfirmerDesactivationServices(const std::vector<uint32_t>& services, bool desactive)
{
    // The parameter is the state the services are in now, not the one wanted. Sub-services and
    // services in the other state are ignored, and if nothing remains the answer is false without
    // a question.
    bool aBasculer = false;
    size_t avecProfesseur = 0, alignes = 0;
    for (uint32_t s : services) {
        if (!ServicePrevisionnelExiste(s))
            continue;
        const TServicePrevisionnel x = LireServicePrevisionnel(s);
        if (x.EstPere == 0 || (x.Desactive != 0) != desactive)
            continue;
        aBasculer = true;
        // Reactivating needs no warning, so the alignments are examined only for services about to
        // be deactivated.
        if (desactive)
            continue;
        bool professeur = false, aligne = false;
        for (uint32_t f : FilsPSC(s)) {
            const uint32_t n = ServicesDeLAlignementPSC(f);
            // A sub-service alone in its alignment counts as having a teacher, and one sharing it
            // with others counts as aligned. A service with both kinds is counted under the
            // teacher.
            if (n == 1)
                professeur = true;
            else if (n > 1)
                aligne = true;
        }
        if (professeur)
            ++avecProfesseur;
        else if (aligne)
            ++alignes;
    }
    if (!aBasculer)
        return false;
    if (avecProfesseur == 0 && alignes == 0)
        return true;
    const bool un = services.size() == 1;
    std::string titre, texte;
    // When the list mixes both situations, the alignment warning is the one shown. Singular or
    // plural follows the length of the list received, not the number of services that will switch.
    if (alignes != 0) {
        titre = un ? "FicServiceClassePRVAttentionServiceDansAlignement" : "FicServiceClassePRVAttentionServicesDansAlignement";
        texte = un ? "FicServiceClassePRVEnDesactivantCeService" : "FicServiceClassePRVEnDesactivantCesServices";
    } else {
        titre = un ? "FicServiceClassePRVAttentionServiceAvecProfesseur" : "FicServiceClassePRVAttentionServicesAvecProfesseur";
        texte = un ? "FicServiceClassePRVEnDesactivantCeServiceEnleverProf" : "FicServiceClassePRVEnDesactivantCesServicesEnleverProf";
    }
    const std::string fin = un ? "FicServiceClassePRVConfirmezVousDesactivationDuService"
                               : "FicServiceClassePRVConfirmezVousDesactivationDesServices";
    return AfficherMessage(true, TraduireCle(texte) + "\n" + TraduireCle(fin), TraduireCle(titre), true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, GenreQuestionPSC) == ResultatMessage::Oui;
}

bool BasculerActivationService(uint32_t service, bool desactive)
{
    if (!ServicePrevisionnelExiste(service) || !Chercher(TableServicePrevisionnel, service))
        return false;
    const TServicePrevisionnel* s = ServicePrevisionnelCourant();
    // The caller passes the state it displayed. If the record no longer has that state nothing is
    // written, so a late or repeated request cannot switch the service the wrong way.
    if (s->EstPere == 0 || (s->Desactive != 0) != desactive)
        return false;
    return ModifierDesactiveServicePrevisionnel(!desactive);
}

// ---- Transformation into courses -----------------------------------------------------------------------

TTypesCoursPrevisionnels TypesCoursDuService(uint32_t service)
{
    TTypesCoursPrevisionnels types{};
    SansChangerCourant(TableCoursPrevisionnel, [&] {
        if (!ChercherCoursPrevisionnelDuService(service))
            return true;
        const TCoursPrevisionnel* c = CoursPrevisionnelCourant();
        for (size_t i = 0; c != nullptr && i < types.size() && i < size_t(NombreLignesCoursPrevisionnel); ++i) {
            // The first line without courses ends the list, and the entries after it keep their
            // zeros.
            if (c->TableNombreCours[i] == 0)
                break;
            // Negative step counts are brought to 0 before the cast, which would otherwise turn
            // them into huge unsigned values.
            types[i].DureePas = uint32_t(std::max(0, TOutilDuree::NombreDePasDeDuree(TypeDuree{c->TableDureeCours[i]})));
            types[i].Nombre = c->TableNombreCours[i];
            types[i].Periode = uint8_t(c->TablePeriodeCours[i]);
            types[i].Genre = uint8_t(c->TableGenreDureeCours[i]);
        }
        return true;
    });
    return types;
}

bool RepercuterTransformationSurServices(const std::vector<uint32_t>& services, const TTypesCoursPrevisionnels& types)
{
    std::array<double, NombreLignesCoursPrevisionnel> durees{};
    std::array<uint32_t, NombreLignesCoursPrevisionnel> nombres{};
    std::array<int32_t, NombreLignesCoursPrevisionnel> periodes{}, genres{};
    for (size_t i = 0; i < types.size() && i < size_t(NombreLignesCoursPrevisionnel); ++i) {
        // A skipped type leaves zeros at its index, and these are written too, clearing whatever
        // the course held on that line. Types should be filled from the front, because the readers
        // stop at the first empty line.
        if (types[i].Nombre == 0)
            continue;
        durees[i] = TOutilDuree::DureeDeNombreDePas(types[i].DureePas).Valeur;
        nombres[i] = types[i].Nombre;
        periodes[i] = types[i].Periode;
        genres[i] = types[i].Genre;
    }
    bool reussi = true;
    std::set<uint32_t> faits;
    SansChangerCourant(TableCoursPrevisionnel, [&] {
        for (uint32_t s : services) {
            if (!ServicePrevisionnelExiste(s))
                continue;
            // A service without a course gets one, which must then be the current record for the
            // writes below. A failed creation is remembered and the next services are still
            // handled.
            if (!ChercherCoursPrevisionnelDuService(s) &&
                !CreerCoursPrevisionnel(NiveauDuService(s), s, 0)) {
                reussi = false;
                continue;
            }
            // Several services can lead to the same course record; it is written once, on the
            // first of them.
            if (!faits.insert(NumeroCoursPrevisionnelCourant()).second)
                continue;
            // The previous result comes last in the chain so that an earlier failure does not
            // prevent this course from being written, yet still makes the final answer false.
            reussi = ModifierTableDureeCours(durees) && ModifierTableNombreCours(nombres) &&
                     ModifierTablePeriodeCours(periodes) && ModifierTableGenreDureeCours(genres) && reussi;
        }
        return true;
    });
    return reussi;
}

// ---- Commands ------------------------------------------------------------------------------------------

namespace win_aff_preparation_service_classe {
namespace {

bool QuestionPSC(const char* cle)
{
    return AfficherMessage(true, TraduireCle(cle), std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           GenreQuestionPSC) == ResultatMessage::Oui;
}

uint32_t AlignementDuServicePSC(uint32_t service)
{
    // The link takes two steps, from the service to its subject alignment and from there to the
    // alignment itself. 0 means the service is not aligned.
    const uint32_t am = LireServicePrevisionnel(service).AlignementMatierePrevisionnel;
    return am == 0 ? 0 : LireAlignementMatierePrevisionnel(am).AlignementPrevisionnel;
}

// The course of the service, or of its alignment, made again from the hours.
void RefaireCoursPSC(uint32_t service)
{
    SansChangerCourant(TableCoursPrevisionnel, [&] {
        // An aligned service shares its courses with its alignment, so all of that alignment's
        // courses are deleted before one is made from this service. Otherwise only the service's
        // own course is replaced.
        if (const uint32_t alignement = AlignementDuServicePSC(service)) {
            SupprimerCoursPrevisionnelDeLAlignement(alignement);
            CreerCoursPrevisionnelDeService(service, alignement);
        } else {
            if (ChercherCoursPrevisionnel(service, 0))
                SupprimerCoursPrevisionnelCourant(true);
            CreerCoursPrevisionnelDeService(service, 0);
        }
        return true;
    });
}

} // namespace
} // namespace win_aff_preparation_service_classe

bool AffecterDureeServicesPreparation(const std::vector<uint32_t>& services, uint8_t genre, double duree)
{
    std::vector<uint32_t> retenus;
    for (uint32_t s : services)
        if (ServicePrevisionnelExiste(s))
            retenus.push_back(s);
    // Whole-class hours ask one question for the entire list, and a refusal cancels everything.
    // The other kinds ask for each aligned service, and a refusal removes only that one.
    if (genre == GenreDureePrevision::Classe) {
        const bool aligne = std::any_of(retenus.begin(), retenus.end(), [](uint32_t s) { return AlignementDuServicePSC(s) != 0; });
        if (aligne && !QuestionPSC("FicServiceClassePRVAttentionDuree"))
            return false;
    } else
        std::erase_if(retenus, [](uint32_t s) { return AlignementDuServicePSC(s) != 0 && !QuestionPSC("FicServiceClassePRVAttentionDuree"); });
    bool change = false;
    SansChangerCourant(TableServicePrevisionnel, [&] {
        for (uint32_t s : retenus) {
            if (!Chercher(TableServicePrevisionnel, s))
                continue;
            if (genre == GenreDureePrevision::Classe)
                ModifierDureeClasseServiceEtAlignes(duree);
            else if (genre == GenreDureePrevision::Dedoublee)
                ModifierDureeDedoubleeServiceEtAlignes(duree);
            else
                ModifierDureeReduiteServiceEtAlignes(duree);
            // The course is derived from the hours, so it has to be made again after they change.
            RefaireCoursPSC(s);
            change = true;
        }
        return true;
    });
    if (change)
        MarquerBaseModifiee();
    return change;
}

namespace win_aff_preparation_service_classe {
namespace {

// The current service and the other services of its alignment take the weighting.
void PonderationEtAlignesPSC(uint32_t ponderation)
{
    // The walk over the alignment moves the current record, so the number is kept to come back to
    // it.
    const uint32_t s = NumeroServicePrevisionnelCourant();
    PourChaqueServiceDeLAlignementDuServiceCourant([ponderation] {
        ModifierPonderationServicePrevisionnel(ponderation);
        return 0;
    });
    Chercher(TableServicePrevisionnel, s);
}

} // namespace
} // namespace win_aff_preparation_service_classe

bool AffecterPonderationServicesPreparation(const std::vector<uint32_t>& services, uint32_t ponderation)
{
    if (ponderation == 0)
        return false;
    bool change = false;
    SansChangerCourant(TableServicePrevisionnel, [&] {
        for (uint32_t s : services) {
            // The service must be current before the question, which reads it from the table. A
            // refusal skips this service and the others go on.
            if (!Chercher(TableServicePrevisionnel, s) || !ConfirmerSiServiceAligne("FicServiceClassePRVAttentionPonderartion"))
                continue;
            // This copy keeps the old weighting for the comparison with the sub-services. Those
            // that had the father's weighting follow it, the others keep their own: with a father
            // at 5 and sub-services at 5 and 8, choosing 6 gives 6 and 8.
            const TServicePrevisionnel x = LireServicePrevisionnel(s);
            // A top service without sub-services is the one taught, and aligned as such.
            if (x.EstPere != 0 && x.NombreDeFils > 0) {
                for (uint32_t f : FilsPSC(s))
                    if (LireServicePrevisionnel(f).Ponderation == x.Ponderation && Chercher(TableServicePrevisionnel, f)) {
                        ModifierPonderationServicePrevisionnel(ponderation);
                        PonderationEtAlignesPSC(ponderation);
                    }
            } else if (Chercher(TableServicePrevisionnel, s))
                PonderationEtAlignesPSC(ponderation);
            // The service itself is written last, outside the alignment walk, so an unaligned one
            // is changed as well.
            if (Chercher(TableServicePrevisionnel, s) && ModifierPonderationServicePrevisionnel(ponderation))
                change = true;
        }
        return true;
    });
    if (change)
        MarquerBaseModifiee();
    return change;
}

bool CreerSousServicesPreparation(const std::vector<uint32_t>& services)
{
    bool cree = false;
    SansChangerCourant(TableServicePrevisionnel, [&] {
        for (uint32_t s : services) {
            if (!Chercher(TableServicePrevisionnel, s))
                continue;
            // A copy is needed because creating the sub-service changes the current record, while
            // the father's values are still used.
            const TServicePrevisionnel x = *ServicePrevisionnelCourant();
            if (x.EstPere == 0 || x.Desactive != 0)
                continue;
            // The sub-service takes the split hours if there are any, else the reduced ones, else
            // the class hours. A service with 3 class hours and 1 split hour gets a split
            // sub-service of 1 hour.
            uint8_t genre = GenreDureePrevision::Classe;
            double duree = x.DureeClasse;
            if (x.DureeDedoublee > 0)
                genre = GenreDureePrevision::Dedoublee, duree = x.DureeDedoublee;
            else if (x.DureeReduite > 0)
                genre = GenreDureePrevision::Reduite, duree = x.DureeReduite;
            if (!CreerServiceFils(duree, x.Effectif, x.Modalite, genre))
                continue;
            const uint32_t fils = NumeroServicePrevisionnelCourant();
            // The course moves from the father to the new sub-service: the father's own is
            // deleted, then one is made from the sub-service.
            SansChangerCourant(TableCoursPrevisionnel, [&] {
                if (ChercherCoursPrevisionnel(s, 0))
                    SupprimerCoursPrevisionnelCourant(true);
                CreerCoursPrevisionnelDeService(fils, 0);
                return true;
            });
            cree = true;
        }
        return true;
    });
    if (cree)
        MarquerBaseModifiee();
    return cree;
}

bool SupprimerSousServicesPreparation(const std::vector<uint32_t>& services)
{
    // One question covers the whole list, and an empty list asks nothing.
    if (services.empty() || !QuestionPSC("FicAffPreparationServiceConfirmSuppressionSousService"))
        return false;
    bool supprime = false;
    // Top services in the list are passed over. Existence is tested just before each deletion, so
    // a number given twice is handled once. The deletion stands before the or, so it runs even
    // after an earlier success.
    for (uint32_t s : services)
        if (ServicePrevisionnelExiste(s) && LireServicePrevisionnel(s).EstPere == 0)
            supprime = SupprimerServicePrevisionnelDeNumero(s) || supprime;
    if (supprime)
        MarquerBaseModifiee();
    return supprime;
}
