#include "forecast/tables/WinModalite.h"
#include "forecast/tables/TablePrevision.h"
#include "model/courses/LectureCours.h"

#include "courses/WinAffCoursDeRessource.h"
#include "lists/LignesSelection.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/WinEtablissement.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

// In the old single-stream format the modalities follow the weightings.
constexpr int32_t RangAncienModalites = 410;
constexpr const char* NomTableModalitesGEP = "MODALITEGEP";
constexpr const char* CleModaliteParDefaut = "WinCoursModaliteCG";

constexpr uint16_t MGEP = offsetof(TModalite, ModaliteGEP), MCode = offsetof(TModalite, Code),
                   MLibelle = offsetof(TModalite, Libelle);
constexpr uint16_t LCode = sizeof(TModalite::Code), LLibelle = sizeof(TModalite::Libelle);

constexpr auto CleCode = CleDuCode<TModalite>();
constexpr PartieCle CleGEP[] = {{MGEP, 4, ComparerCardinaux}};
constexpr Index IndexModalite[] = {{true, CleCode}, {false, CleGEP}};

// The GEP modality is stored as its Ident and kept as its record number by ApresLecture and
// ApresEcriture, through the GEP table's hooks.
constexpr auto CodeLibelleModalite = ChampsCodeLibelle<TModalite>(8);
constexpr auto ChampsModalite = JoindreChamps(std::array{Champ{0, 4, MembreIdent, 4}, Champ{4, 4, MGEP, 4}}, CodeLibelleModalite);
constexpr Disposition DispositionsModalite[] = {{28, ChampsModalite}};
// Old single-stream bases before version 10: the GEP modality as its ordinal in the stream.
constexpr auto CodeLibelleAncien = ChampsCodeLibelle<TModalite>(4);
constexpr auto ChampsModaliteAncienne = JoindreChamps(std::array{Champ{0, 4, MGEP, 4}}, CodeLibelleAncien);
constexpr Disposition DispositionModaliteAncienne{24, ChampsModaliteAncienne};

TModalite& M(void* article) { return *static_cast<TModalite*>(article); }
const TModalite& M(const void* article) { return *static_cast<const TModalite*>(article); }

uint32_t ModaliteGEPDIdent(uint32_t ident)
{
    const auto& c = CrochetsDesModalitesGEP();
    return ParCrochet(c.ModaliteGEPDIdent, ident);
}

uint32_t IdentModaliteGEP(uint32_t modaliteGEP)
{
    const auto& c = CrochetsDesModalitesGEP();
    return ParCrochet(c.IdentModaliteGEP, modaliteGEP);
}

bool ModaliteGEPExiste(uint32_t modaliteGEP) { return IdentModaliteGEP(modaliteGEP) != 0; }

std::string TracerModaliteGEP(uint32_t modaliteGEP, int32_t indentation)
{
    const auto& c = CrochetsDesModalitesGEP();
    return c.Tracer ? c.Tracer(modaliteGEP, indentation) : std::string();
}

// The text of the default modality's key in the stored characters, whole or cut to the code.
std::string CodeParDefaut(bool coupe)
{
    std::string code = TraduireCleDansPageDeCode(CleModaliteParDefaut, 1252);
    if (coupe && code.size() > LCode - 1u)
        code.resize(LCode - 1u);
    return code;
}

bool ParDefaut(const void* article) { return OctetsTexte(article, MCode, LCode) == CodeParDefaut(false); }

// Leading blanks and tabs of an old code each come back as "_"; leading blanks and control
// characters of an old label go.
void NettoyerAncienneModalite(TModalite& m)
{
    std::string code(OctetsTexte(&m, MCode, LCode));
    size_t retires = 0;
    while (retires < code.size() && (code[retires] == ' ' || code[retires] == '\t'))
        ++retires;
    code = std::string(retires, '_') + code.substr(retires);
    std::string libelle(OctetsTexte(&m, MLibelle, LLibelle));
    size_t debut = 0;
    while (debut < libelle.size() && static_cast<uint8_t>(libelle[debut]) <= ' ')
        ++debut;
    libelle.erase(0, debut);
    PoserTexte(&m, MCode, LCode, Windows1252VersUtf8(code));
    PoserTexte(&m, MLibelle, LLibelle, Windows1252VersUtf8(libelle));
}

bool ApresLecture(void* article, const Disposition& lue)
{
    TModalite& m = M(article);
    if (&lue == &DispositionModaliteAncienne) {
        // The ordinal of the GEP modality in the stream: its record when that table was read before.
        uint32_t gep = m.ModaliteGEP;
        if (gep == 0 || !TraduireReference(gep, NomTableModalitesGEP))
            gep = 0;
        m.ModaliteGEP = gep;
        NettoyerAncienneModalite(m);
        return true;
    }
    if (m.ModaliteGEP == 0)
        return true;
    m.ModaliteGEP = ModaliteGEPDIdent(m.ModaliteGEP);
    return m.ModaliteGEP != 0;
}

void ApresEcriture(const void* article, uint8_t* fichier)
{
    const uint32_t ident = IdentModaliteGEP(M(article).ModaliteGEP);
    octets::PutU32(fichier + 4, ident);
}

// Phase 1 drops a GEP modality that the merge did not bring; phase 3 leaves such a modality out.
bool PreparerFusion(void* article, const TypeTransfertBases& transfert)
{
    TModalite& m = M(article);
    if (m.ModaliteGEP == 0)
        return true;
    uint32_t gep = m.ModaliteGEP;
    if (TraduireReference(gep, NomTableModalitesGEP)) {
        m.ModaliteGEP = gep;
        return true;
    }
    if (transfert.PhaseCourante == 3)
        return false;
    m.ModaliteGEP = 0;
    return true;
}

constexpr ChampTrace TraceModaliteGEPDeModalite[] = {
    {"ModaliteGEP = %d;", MGEP, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentModaliteGEP, TracerModaliteGEP},
};
constexpr auto TraceModalite = JoindreTrace(TraceModaliteGEPDeModalite, TraceCodeLibelle<TModalite>());

constexpr ControleReference ReferencesModalite[] = {
    {MGEP, nullptr, true, "NumeroModaliteGEP incorrect pour la modalite ", ModaliteGEPExiste},
};

TModalite* Courante() { return AccesModalite::Courant(); }

} // namespace

constinit const Table TableModalite = TablePrevision<TModalite, "Modalite", "la modalite">::Decrire(
    0x58, IndexModalite, DispositionsModalite, TraceModalite, ReferencesModalite,
    {
        .membreCle = MCode,
        .largeurCle = LCode,
        .parDefaut = ModeDefauts::SansLibelle,
        .defauts = [] { CreerModalite(0, TraduireCle(CleModaliteParDefaut), ""); },
        .protege = ParDefaut,
        .preparerFusion = PreparerFusion,
        .apresLecture = ApresLecture,
        .apresEcriture = ApresEcriture,
    });

CrochetsModalitesGEP& CrochetsDesModalitesGEP()
{
    static CrochetsModalitesGEP crochets;
    return crochets;
}

void InscrireTableModalites()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableModalite);
    InscrireLecteurAncien(RangAncienModalites, TableModalite, LireModalitesAncienneVersion);
    // The course table stores modalities by Ident and names them in its texts.
    CrochetsTableCoursExterne& cours = CrochetsExternesDeLaTableCours();
    cours.ModaliteDIdent = ModaliteDIdent;
    cours.IdentModalite = IdentModalite;
    cours.ModaliteParDefaut = [] { return ModaliteParDefaut(); };
    CrochetsDesTextesCours().CodeModalite = CodeModalite;
    // The courses of a resource sort their rows by the modalities' code order.
    CrochetsDesCoursDeRessource().PositionModalite = [](uint32_t modalite) {
        void* h = cadre::Handle(TableModalite);
        return h ? XiPositionDeArticle(h, modalite, 1) : 0u;
    };
    CrochetsDesCoursDeRessource().ModaliteALaPosition = [](uint32_t position) {
        void* h = cadre::Handle(TableModalite);
        return h ? XiArticleALaPosition(h, position, 1) : 0u;
    };
    // The selection window lists the modalities in the order of their code.
    CrochetsLignesSelection& selection = CrochetsDesLignesSelection();
    selection.ParcourirModalites = [](const std::function<void(uint32_t, bool)>& routine) {
        Parcourir(TableModalite, 1, [&routine] {
            const uint32_t numero = XiNumeroCourant(Courante());
            routine(numero, ModaliteEnCoEnseignement(numero));
            return false;
        });
    };
    selection.LibelleModalite = LibelleModalite;
    // The course's dump names its modality by its label.
    CrochetsDeLaVerificationCours().TracerModalite = [](uint32_t modalite, int32_t indentation) {
        return TracerModalite(modalite, 1u << 5, "", indentation);
    };
    // A modality held by a course is in use; deleted, the course takes the default one.
    InscrireSondeUtilisation(TableModalite, BitModaliteCours, [](uint32_t modalite) {
        return ParcourirCoursDeModalite(modalite, [] { return 1; }) != 0;
    });
    InscrireEtapeSuppression(TableModalite, 1, [](uint32_t modalite) {
        Parcourir(TableCours, 0, [modalite] {
            if (TableCoursCourante()->Modalite == modalite)
                FixerModaliteCoursCourant(ModaliteParDefaut());
            return false;
        });
    });
}

void CreerModalitesParDefaut() { CreerParDefaut(TableModalite); }

// ---- Lookups ------------------------------------------------------------------------------------

bool ChercherModaliteParDefaut()
{
    return ChercherModaliteDeCode(Windows1252VersUtf8(CodeParDefaut(true)));
}

uint32_t ModaliteParDefaut()
{
    return NumeroDeTexte(TableModalite, 3, MCode, LCode, Windows1252VersUtf8(CodeParDefaut(true)));
}

bool EstModaliteParDefaut()
{
    TModalite* m = Courante();
    return m && XiNumeroCourant(m) != 0 && ParDefaut(m);
}

bool ChercherModaliteDeModaliteGEP(uint32_t modaliteGEP)
{
    return ChercherCle<TModalite>(TableModalite, 4, [&](TModalite& m) {
        m.ModaliteGEP = modaliteGEP;
    });
}


bool ModaliteEnCoEnseignement(uint32_t modalite)
{
    const uint32_t gep = SurArticle(TableModalite, modalite, 0u, [](void* a) { return M(a).ModaliteGEP; });
    const auto& c = CrochetsDesModalitesGEP();
    return ParCrochet(c.CoEnseignement, gep);
}

bool CoEnseignementAutoriseParModalite()
{
    const TCours* cours = TableCoursCourante();
    if (!cours || XiNumeroCourant(TableCoursCourante()) == 0)
        return false;
    return OptionPremierEtablissement() != 2 || ModaliteEnCoEnseignement(cours->Modalite);
}

bool CoEnseignementAutoriseParModaliteCours(uint32_t cours)
{
    return SurCours(cours, false, [] { return CoEnseignementAutoriseParModalite(); });
}

// ---- Changes ------------------------------------------------------------------------------------

bool CreerModalite(uint32_t modaliteGEP, const std::string& code, const std::string& libelle)
{
    if (modaliteGEP != 0 && !ModaliteGEPExiste(modaliteGEP))
        return false;
    return Creer(TableModalite, [&](void* a) {
        M(a).ModaliteGEP = modaliteGEP;
        PoserTexte(a, MCode, LCode, code);
        PoserTexte(a, MLibelle, LLibelle, libelle);
    });
}

bool ModifierModaliteGEPModalite(uint32_t modaliteGEP)
{
    if (modaliteGEP != 0 && !ModaliteGEPExiste(modaliteGEP))
        return false;
    return ModifierCourant(
        TableModalite, 0, [&](void* a) { M(a).ModaliteGEP = modaliteGEP; }, true);
}

bool ModifierLibelleModalite(const std::string& libelle)
{
    return ModifierCourant(
        TableModalite, 4, [&](void* a) { PoserTexte(a, MLibelle, LLibelle, libelle); }, true);
}

uint8_t UtilisationsModalite(uint8_t places) { return uint8_t(UtilisationsCourant(TableModalite, places)); }

bool VerifierTableModalites(bool reparer, bool signaler) { return Verifier(TableModalite, reparer, signaler); }

// ---- Dumps and old format -----------------------------------------------------------------------



void LireModalitesAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableModalite, flux, nombre, ajouter, DispositionModaliteAncienne);
}

// ---- Election modality --------------------------------------------------------------------------

namespace {
struct TexteElection {
    const char* cle;
    const char* texte;
    const char* court;
};
constexpr TexteElection TextesElection[] = {
    {"FicPrAppAucune", "SansModalite", ""},
    {"FicPrAppModaliteSansCode", "Sans", "S"},
    {"FicPrAppModaliteObligatoireCode", "Obligatoire", "O"},
    {"FicPrAppModaliteFacultativeCode", "Facultative", "F"},
    {"FicPrAppModaliteNormaleCode", "Normale", "N"},
    {"FicPrAppModaliteExtraCode", "Extra", "X"},
};
} // namespace

std::string TexteModaliteDElection(uint8_t modalite) { return TexteModaliteDElectionCourt(modalite, false); }

std::string TexteModaliteDElectionCourt(uint8_t modalite, bool court)
{
    if (modalite >= std::size(TextesElection))
        return "?";
    return court ? TextesElection[modalite].court : TextesElection[modalite].texte;
}

