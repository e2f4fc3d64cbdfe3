// Feeds arbitrary bytes to the readers of the council tables: the first byte chooses the table and the version,
// either the records of the base file in that version's layout or a block of the single stream of older bases
// with a count read from the bytes; then every table is walked, dumped and checked with repair, and what is
// kept must hold: names within their fields, Idents unique and non-zero, every unavailability inside its session
// and apart from its owner's others.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPeriodeSessionConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/TableCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

namespace {

struct TableFuzz {
    const cadre::Table* table;
    void (*lireFlux)(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
    bool (*verifier)(bool reparer, bool signaler);
};

// The combined list of participants of an old stream, then its convocations naming them by rank.
TRangsParticipantsFlux& RangsLus()
{
    static TRangsParticipantsFlux rangs;
    return rangs;
}
void LireParticipantsFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    RangsLus().clear();
    LireParticipantsConseilDeFlux(flux, nombre, &RangsLus(), ajouter);
}
void LireConvocationsFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireParticipantsFlux(flux, nombre & 0xFF, ajouter);
    LireConvocationsConseilDeFlux(flux, nombre >> 8, RangsLus(), ajouter);
}

const TableFuzz Tables[] = {
    {&TablePeriodeSessionConseil, LirePeriodesSessionConseilDeFlux, VerifierTablePeriodesSessionConseil},
    {&TableSessionConseil, LireSessionsConseilDeFlux, VerifierTableSessionsConseil},
    {&TableHoraireSession, LireHorairesSessionDeFlux, VerifierTableHorairesSession},
    {&TableConseilDeClasse, LireConseilsDeFlux, VerifierTableConseils},
    {&TablePresidentConseil, LireParticipantsFlux, VerifierTablePresidentsConseil},
    {&TableAutreParticipantConseil, LireParticipantsFlux, VerifierTableAutresParticipantsConseil},
    {&TableConvocationConseil, LireConvocationsFlux, VerifierTableConvocationsConseil},
    {&TableEleveConseil, LireParticipantsFlux, VerifierTableElevesConseil},
    {&TableParentDEleveConseil, LireParticipantsFlux, VerifierTableParentsDEleveConseil},
    {&TableIndisponibiliteConseil, LireIndisponibilitesConseilDeFlux, VerifierTableIndisponibilitesConseil},
    {&TableIndisponibiliteParticipantConseil, LireIndisponibilitesParticipantConseilDeFlux,
     VerifierTableIndisponibilitesParticipantConseil},
    {&TableCoursGenantSession, LireCoursGenantsSessionDeFlux, VerifierTableCoursGenantsSession},
};

void Exiger(bool condition)
{
    if (!condition)
        std::abort();
}

// The records of the base file in the layout the table is declared with, as the loader hands them over.
void LireEnregistrements(const cadre::Table& table, std::span<const uint8_t> octets)
{
    TNetXi* t = BaseCourante()->ChercherTable(table.nom);
    void* h = t->Handle();
    const size_t taille = t->TailleDeclaree;
    for (size_t p = 0; taille > 0 && p + taille <= octets.size(); p += taille) {
        std::memcpy(t->TamponES(), octets.data() + p, taille);
        if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1) && XiAjouter(h) && t->SurApresLectureArticle)
            t->SurApresLectureArticle(t->TamponES(), h, uint32_t(p + 16), 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 2)
        return 0;
    constexpr uint16_t Versions[] = {6, 9, 10, 11, 12, 13};
    const TableFuzz& choisie = Tables[(data[0] & 0x0F) % std::size(Tables)];
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    EnteteBaseCourante().Majeure = Versions[data[1] % std::size(Versions)];
    EnteteBaseCourante().Mineure = (data[1] >> 3) % 3;
    EnteteBaseCourante().Revision = (data[1] >> 5) % 4;
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    // What the records read may name: two sessions and two council courses, each of them the translation of its
    // rank in an old stream, a council of the first session for a class, a teacher, a guardian; the participants
    // of the old stream's combined list are read by each test of the unavailabilities.
    InitialiserTranslations();
    for (uint32_t i = 1; i <= 2; ++i) {
        CreerSessionConseil("S" + std::to_string(i), 16, 2, 45600 + 7 * i, 45604 + 7 * i, 4, 5, 20);
        const uint32_t session = XiNumeroCourant(SessionsConseil::Courant());
        uint32_t cours = 0;
        CreerCoursConseil(cours);
        AjouterTranslation(ContexteTable(TableSessionConseil.nom), i, session);
        AjouterTranslation(ContexteTable(TableCours.nom), i, cours);
    }
    CreerClasse("3A");
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    if (LireSessionConseil(1)) {
        uint32_t cours = 0;
        CreerCoursConseil(cours);
        AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes());
        CreerConseil(1, cours);
        AjouterTranslation(ContexteTable(TableConseilDeClasse.nom), 1, XiNumeroCourant(ConseilsDeClasse::Courant()));
    }
    CreerProfesseur("MARTIN", "");
    CreerResponsable("DURAND", "Anne", "", CiviliteSansLibelle());
    CreerEleveConseil("E", classe);
    CreerPresidentConseil("P");
    AjouterTranslation(ContexteTable(TablePresidentConseil.nom), 1, XiNumeroCourant(PresidentsConseil::Courant()));
    const std::span<const uint8_t> octets(data + 2, size - 2);
    try {
        if (data[0] & 0x10) {
            if (octets.size() >= 2) {
                TFluxAncienFormat flux(octets);
                const uint32_t nombre = flux.Lire16();
                choisie.lireFlux(flux, nombre, true);
            }
        } else {
            LireEnregistrements(*choisie.table, octets);
        }
    } catch (const EReadVokError&) {
        // Refused with the program's own error: what was read so far is checked all the same.
        ErreurChargement() = false;
    }
    DetruireTranslations();

    for (const TableFuzz& t : Tables) {
        cadre::Parcourir(*t.table, 0, [&] {
            cadre::TracerCourant(*t.table, ~uint64_t(0), "", true, true, 2);
            return false;
        });
        t.verifier(true, false);
    }
    PeriodeSessionParDefaut();
    ParcourirSessionsConseil(0, [] {
        ParcourirConseilsDeSession(XiNumeroCourant(SessionsConseil::Courant()), [] {
            TexteDateConseilCourant("dd/mm/yyyy");
            TexteHeureFinConseilCourant();
            TexteDureeConseilCourant();
            return false;
        });
        return false;
    });
    ExisteSessionChevauchantBorne(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
    cadre::Parcourir(TableSessionConseil, 0, [] {
        std::vector<double> jours;
        JoursOuvresDeSession(XiNumeroCourant(SessionsConseil::Courant()), jours);
        return false;
    });

    // What is kept holds: Idents unique and non-zero, names within their field.
    for (const TableFuzz& t : Tables) {
        std::set<uint32_t> idents;
        cadre::Parcourir(*t.table, 0, [&] {
            const uint32_t ident = cadre::Lire32(cadre::Handle(*t.table), cadre::MembreIdent);
            Exiger(ident != 0 && idents.insert(ident).second);
            return false;
        });
    }
    cadre::Parcourir(TablePresidentConseil, 0, [] {
        Exiger(PresidentsConseil::Courant()->Nom[0] <= 30);
        return false;
    });
    cadre::Parcourir(TableAutreParticipantConseil, 0, [] {
        const TAutreParticipantConseil* a = AutresParticipantsConseil::Courant();
        Exiger(a->Nom[0] <= 30 && a->Fonction[0] <= 16);
        return false;
    });
    cadre::Parcourir(TablePeriodeSessionConseil, 0, [] {
        Exiger(PeriodesSessionConseil::Courant()->Libelle[0] <= LongueurLibellePeriodeSessionConseil);
        return false;
    });
    // After the checks every council names its session and its course, every hour its session, every session a
    // period.
    cadre::Parcourir(TableConseilDeClasse, 0, [] {
        const TConseilDeClasse* c = ConseilsDeClasse::Courant();
        Exiger(ExisteSessionConseil(c->Session) && cadre::Existe(TableCours, c->Cours));
        return false;
    });
    cadre::Parcourir(TableConvocationConseil, 0, [] {
        const TConvocationConseil* c = ConvocationsConseil::Courant();
        Exiger(ExisteConseil(c->ConseilDeClasse) && ExisteParticipant(c->GenreConvoque, c->RessourceConvoquee));
        return false;
    });
    cadre::Parcourir(TableHoraireSession, 0, [] {
        Exiger(ExisteSessionConseil(HorairesSession::Courant()->SessionConseil));
        return false;
    });
    // After the checks every delegate names its class, every unavailability lies in its session, apart from the
    // other records of its owner.
    cadre::Parcourir(TableEleveConseil, 0, [] {
        const TEleveConseil* e = ElevesConseil::Courant();
        Exiger(e->Nom[0] <= 30 && ClasseExiste(e->Classe) && e->Classe != ClasseSansNom());
        return false;
    });
    cadre::Parcourir(TableParentDEleveConseil, 0, [] {
        Exiger(ParentsDEleveConseil::Courant()->Nom[0] <= 30);
        return false;
    });
    const auto separes = [](const std::vector<TIntervallePlaces>& v, int32_t places) {
        for (size_t i = 0; i < v.size(); ++i) {
            Exiger(v[i].Debut <= v[i].Fin && int64_t(v[i].Fin) < places);
            Exiger(i == 0 || v[i - 1].Fin < v[i].Debut);
        }
    };
    cadre::Parcourir(TableConseilDeClasse, 0, [&] {
        const TConseilDeClasse* c = ConseilsDeClasse::Courant();
        const uint32_t conseil = XiNumeroCourant(ConseilsDeClasse::Courant());
        const int32_t places = PlacesDansSessionDe(c->Session);
        separes(IndisponibilitesDeConseil(conseil), places);
        if (places > 0 && places <= 4096) {
            std::vector<uint32_t> cellules(size_t(places), 0);
            MarquerIndisponibilitesConseil(conseil, true, cellules);
        }
        return false;
    });
    cadre::Parcourir(TableIndisponibiliteParticipantConseil, 0, [&] {
        const TIndisponibiliteParticipantConseil i = *IndisponibilitesParticipantConseil::Courant();
        Exiger(ExisteParticipant(i.GenreParticipant, i.ParticipantConseil));
        separes(IndisponibilitesDeParticipantDansSession(i.SessionConseil, i.GenreParticipant, i.ParticipantConseil),
                PlacesDansSessionDe(i.SessionConseil));
        CompterPlacesIndisponiblesDeParticipant(i.SessionConseil, i.GenreParticipant, i.ParticipantConseil);
        return false;
    });
    // Every hindering record names its session and course; the walks of a council's courses read them.
    cadre::Parcourir(TableCoursGenantSession, 0, [] {
        const TCoursGenantSession* c = CoursGenantsSession::Courant();
        Exiger(ExisteSessionConseil(c->SessionConseil) && cadre::Existe(TableCours, c->Cours));
        return false;
    });
    cadre::Parcourir(TableConseilDeClasse, 0, [] {
        ParcourirCoursGenantsDuConseil(XiNumeroCourant(ConseilsDeClasse::Courant()), true, [] { return 0; });
        return false;
    });
    // After the check every session names a period.
    cadre::Parcourir(TableSessionConseil, 0, [] {
        const TSessionConseil* s = SessionsConseil::Courant();
        Exiger(s->Libelle[0] <= LongueurLibelleSessionConseil && ExistePeriodeSessionConseil(s->PeriodeSessionConseil));
        return false;
    });
    BaseCourante()->DetruireTables();
    return 0;
}
