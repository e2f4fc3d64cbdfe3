#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

using R = TRelationProfesseurProfesseurGEP;
constexpr uint16_t MProfesseur = offsetof(R, Professeur), MProfesseurGEP = offsetof(R, ProfesseurGEP),
                   MNumero = offsetof(R, NumeroIndividuGEP);
constexpr uint16_t LNumero = sizeof(R::NumeroIndividuGEP);

constexpr PartieCle CleProfesseurGEP[] = {{MProfesseurGEP, 4, ComparerCardinaux}};
constexpr PartieCle CleProfesseur[] = {{MProfesseur, 4, ComparerCardinaux}, {MProfesseurGEP, 4, ComparerCardinaux}};
constexpr int32_t IndexProfesseurGEP = 3, IndexProfesseur = 4;
constexpr Index IndexRelation[] = {{false, CleProfesseurGEP}, {true, CleProfesseur}};

constexpr Champ Champs24[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MProfesseur, 4, Conversion::Reference, &TableProfesseur, RegleReference::Abandonner},
    {8, 4, MProfesseurGEP, 4, Conversion::Reference, &TableProfesseurGEP, RegleReference::Abandonner},
    {12, 11, MNumero, LNumero, Conversion::Texte},
};
constexpr Disposition DispositionsRelation[] = {{24, Champs24}};

// The merge translates both; the checks are the unit's own.
constexpr ControleReference ReferencesRelation[] = {{MProfesseur, &TableProfesseur, false, ""},
                                                    {MProfesseurGEP, &TableProfesseurGEP, false, ""}};

constexpr ChampTrace TraceRelation[] = {
    {"Professeur = %d;", MProfesseur, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentDe(TableProfesseur, n); },
     [](uint32_t n, int32_t indentation) { return Tracer(TableProfesseur, n, 0, "", false, false, indentation); }},
    {"ProfesseurGEP = %d;", MProfesseurGEP, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentProfesseurGEP,
     [](uint32_t n, int32_t indentation) { return TracerProfesseurGEP(n, 0, "", false, false, indentation); }},
    {"NumeroIndividuGEP = %s;", MNumero, LNumero},
};

R* Courante() { return Article<R>(TableRelationProfesseurProfesseurGEP); }

// A GEP teacher linked elsewhere in the destination keeps its link: the source's is left out.
bool PreparerFusion(void* article, const TypeTransfertBases&)
{
    // The article is the destination's work record, which the count walks over.
    const R prepare = *static_cast<const R*>(article);
    const bool libre = NombreRelationsDuProfesseurGEP(prepare.ProfesseurGEP) == 0;
    *static_cast<R*>(article) = prepare;
    return libre;
}

std::vector<uint32_t> Relations(int32_t index, uint16_t membre, uint32_t valeur)
{
    std::vector<uint32_t> numeros;
    if (valeur == 0)
        return numeros;
    ParcourirValeur(TableRelationProfesseurProfesseurGEP, index, membre, valeur, [&] {
        numeros.push_back(XiNumeroCourant(Courante()));
        return false;
    });
    return numeros;
}

uint32_t EtablissementDuProfesseurGEP(uint32_t professeurGEP)
{
    return SurArticle(TableProfesseurGEP, professeurGEP, 0u,
                      [](void* h) { return uint32_t(static_cast<const TProfesseurGEP*>(h)->Etablissement); });
}

// Two individual numbers compared as the table's texts are, case ignored.
bool MemeNumero(const uint8_t* a, std::string_view b)
{
    uint8_t autre[LNumero];
    PoserTexte(autre, 0, LNumero, b);
    return ComparerChainesCourtes(a, autre, LNumero) == 0;
}

bool SupprimerSansTest() { return SupprimerCourant(TableRelationProfesseurProfesseurGEP, true); }

} // namespace

const Table TableRelationProfesseurProfesseurGEP{
    .nom = "RELATIONPROFESSEURPROFESSEURGEP",
    .module = 0x84,
    .tailleArticle = sizeof(R),
    .index = IndexRelation,
    .dispositions = DispositionsRelation,
    // Merges take the destination's link of the same pair.
    .membreCle = MProfesseur,
    .largeurCle = 4,
    .indexCle = IndexProfesseur,
    .libelle = "RelationProfesseurProfesseurGEP",
    .libelleInconnu = "RelationProfesseurProfesseurGEP",
    .trace = TraceRelation,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la relationProfesseurProfesseurGEP ",
    .references = ReferencesRelation,
    .defauts = [] { TreatmentScope t(Code(TableRelationProfesseurProfesseurGEP, 0)); },
    .preparerFusion = PreparerFusion,
    .etat = EtatDe<R>,
    .aDeclarer = EtatADeclarer<R>,
    .verifierCourant = VerifierRelationProfesseurProfesseurGEP,
};

void InscrireTableRelationProfesseurProfesseurGEP()
{
    InscrireDeclarationTable(TableRelationProfesseurProfesseurGEP.nom, [](TNetBase& base) {
        Declarer(TableRelationProfesseurProfesseurGEP, base);
    });
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::ServicesGEP, [](uint32_t professeur) {
        PourChaqueRelationDuProfesseur(professeur, [] {
            SupprimerSansTest();
            return false;
        });
    });
    // A GEP teacher deleted with an empty text keeps its links with the base's teachers.
    InscrireEtapeSuppression(TableProfesseurGEP, RangSuppressionProfesseurGEP::RelationsProfesseurs,
                             [](uint32_t professeurGEP) {
                                 if (AvecRelationsEnSuppression())
                                     PourChaqueRelationDuProfesseurGEP(professeurGEP, [] {
                                         SupprimerSansTest();
                                         return false;
                                     });
                             });
    // Teachers read from older bases name their GEP teacher; from an old single stream it is still
    // a rank there, which RecalerProfesseursGEPDesRelations turns into a record.
    CrochetsDesProfesseurs().LierProfesseurAProfesseurGEP = [](uint32_t professeur, uint32_t professeurGEP,
                                                               const std::string& numero) {
        // A link to none would be dropped at the next load.
        if (professeur == 0 || professeurGEP == 0)
            return;
        InitialiserRelationProfesseurProfesseurGEP();
        R& r = *Courante();
        r.Professeur = professeur;
        r.ProfesseurGEP = professeurGEP;
        PoserTexte(&r, MNumero, LNumero, numero);
        AjouterRelationProfesseurProfesseurGEP();
    };
}

void InitialiserRelationProfesseurProfesseurGEP() { InitialiserCourant(TableRelationProfesseurProfesseurGEP); }

bool AjouterRelationProfesseurProfesseurGEP() { return AjouterCourant(TableRelationProfesseurProfesseurGEP); }

bool CreerRelationProfesseurProfesseurGEP(uint32_t professeur, uint32_t professeurGEP, std::string_view numero)
{
    if (!ProfesseurExiste(professeur) || !ProfesseurGEPExiste(professeurGEP))
        return false;
    return Creer(TableRelationProfesseurProfesseurGEP, [&](void* a) {
        R& r = *static_cast<R*>(a);
        r.Professeur = professeur;
        r.ProfesseurGEP = professeurGEP;
        PoserTexte(a, MNumero, LNumero, numero);
    });
}

bool SupprimerRelationProfesseurProfesseurGEPCourante(bool)
{
    R* r = Courante();
    return r && XiNumeroCourant(r) != 0 && SupprimerSansTest();
}

bool SupprimerRelationSansProfesseurGEP()
{
    R* r = Courante();
    if (r && XiNumeroCourant(r) != 0 && !ProfesseurGEPExiste(r->ProfesseurGEP))
        SupprimerSansTest();
    return false;
}

bool ChercherRelationDuProfesseurGEP(uint32_t professeurGEP)
{
    R* r = Courante();
    if (!r)
        return false;
    InitialiserRelationProfesseurProfesseurGEP();
    r->ProfesseurGEP = professeurGEP;
    XiChercher(r, IndexProfesseurGEP);
    return XiResultat > 0 && r->ProfesseurGEP == professeurGEP;
}

bool ChercherRelationProfesseurProfesseurGEP(uint32_t professeur, uint32_t professeurGEP)
{
    R* r = Courante();
    if (!r)
        return false;
    InitialiserRelationProfesseurProfesseurGEP();
    r->Professeur = professeur;
    r->ProfesseurGEP = professeurGEP;
    XiChercher(r, IndexProfesseur);
    return XiResultat == 1;
}

uint32_t ProfesseurGEPDuProfesseur(uint32_t professeur, uint32_t etablissement)
{
    uint32_t trouve = 0;
    PourChaqueProfesseurGEPDuProfesseur(professeur, [&] {
        auto* p = Article<TProfesseurGEP>(TableProfesseurGEP);
        if (p->Etablissement != etablissement)
            return false;
        trouve = XiNumeroCourant(p);
        return true;
    });
    return trouve;
}

uint32_t ProfesseurGEPDuProfesseurCourant(uint32_t etablissement)
{
    void* h = Handle(TableProfesseur);
    return h ? ProfesseurGEPDuProfesseur(XiNumeroCourant(h), etablissement) : 0;
}

bool ProfesseurLieAuProfesseurGEPDEtablissement(uint32_t professeur, uint32_t etablissement)
{
    const uint32_t professeurGEP = ProfesseurGEPDuProfesseur(professeur, etablissement);
    return professeurGEP != 0 && ChercherRelationProfesseurProfesseurGEP(professeur, professeurGEP);
}

uint32_t ProfesseurDuProfesseurGEP(uint32_t professeurGEP)
{
    for (uint32_t n : Relations(IndexProfesseurGEP, MProfesseurGEP, professeurGEP))
        return SurArticle(TableRelationProfesseurProfesseurGEP, n, ProfesseurSansNom(),
                          [](void* h) { return uint32_t(static_cast<const R*>(h)->Professeur); });
    return ProfesseurSansNom();
}

bool NumeroIndividuGEPDejaUtilise(std::string_view numero, uint32_t etablissement, uint32_t professeur)
{
    const bool plusieurs = NombreDEtablissements() > 1;
    bool utilise = false;
    Parcourir(TableRelationProfesseurProfesseurGEP, 0, [&] {
        const R& r = *Courante();
        if (!MemeNumero(r.NumeroIndividuGEP, numero.substr(0, LNumero - 1)))
            return false;
        if (!plusieurs) {
            utilise = r.Professeur != professeur;
            return true;
        }
        const bool compte = ProfesseurGEPExiste(r.ProfesseurGEP)
                                ? EtablissementDuProfesseurGEP(r.ProfesseurGEP) == etablissement &&
                                      r.Professeur != professeur
                                : r.Professeur != professeur;
        utilise = compte;
        return compte;
    });
    return utilise;
}

uint32_t NombreRelationsProfesseurProfesseurGEP() { return Nombre(TableRelationProfesseurProfesseurGEP); }

uint32_t NombreRelationsDuProfesseurGEP(uint32_t professeurGEP)
{
    return uint32_t(Relations(IndexProfesseurGEP, MProfesseurGEP, professeurGEP).size());
}

bool PourChaqueRelationProfesseurProfesseurGEP(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRelationProfesseurProfesseurGEP, index, routine);
}

bool PourChaqueRelationDuProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    return professeur != 0 &&
           ParcourirValeur(TableRelationProfesseurProfesseurGEP, IndexProfesseur, MProfesseur, professeur, routine);
}

bool PourChaqueRelationDuProfesseurCourant(const std::function<bool()>& routine)
{
    void* h = Handle(TableProfesseur);
    return h && PourChaqueRelationDuProfesseur(XiNumeroCourant(h), routine);
}

bool PourChaqueRelationDuProfesseurGEP(uint32_t professeurGEP, const std::function<bool()>& routine)
{
    return professeurGEP != 0 && ParcourirValeur(TableRelationProfesseurProfesseurGEP, IndexProfesseurGEP,
                                                 MProfesseurGEP, professeurGEP, routine);
}

bool PourChaqueRelationDuProfesseurGEPCourant(const std::function<bool()>& routine)
{
    void* h = Handle(TableProfesseurGEP);
    return h && PourChaqueRelationDuProfesseurGEP(XiNumeroCourant(h), routine);
}

bool PourChaqueProfesseurGEPDuProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    void* hp = Handle(TableProfesseurGEP);
    if (!hp)
        return false;
    XiPositionGuard garde(hp);
    return PourChaqueRelationDuProfesseur(professeur, [&] {
        return XiLireArticle(hp, Courante()->ProfesseurGEP) && routine();
    });
}

bool PourChaqueProfesseurGEPDuProfesseurCourant(const std::function<bool()>& routine)
{
    void* h = Handle(TableProfesseur);
    return h && PourChaqueProfesseurGEPDuProfesseur(XiNumeroCourant(h), routine);
}

std::string NumeroIndividuGEPDeLaRelation()
{
    return TexteCourant(TableRelationProfesseurProfesseurGEP, MNumero, LNumero);
}

void RecalerProfesseursGEPDesRelations()
{
    // From version 10 the GEP teacher is a record already.
    void* h = Handle(TableRelationProfesseurProfesseurGEP);
    if (!h || !VersionAnterieureA(EnteteBaseCourante, 10, 0, 0, 0, 1))
        return;
    XiPositionGuard garde(h);
    const uint32_t contexte = ContexteTable(TableProfesseurGEP.nom);
    for (uint32_t n : NumerosDansIndex(TableRelationProfesseurProfesseurGEP, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        uint32_t professeurGEP = Courante()->ProfesseurGEP;
        // Left with none, the link would only be dropped at the next load, after counting as a
        // use of its number until then.
        if (professeurGEP == 0 || !AppliquerTranslation(professeurGEP, contexte)) {
            XiSupprimer(h);
            continue;
        }
        Courante()->ProfesseurGEP = professeurGEP;
        XiModifier(h);
    }
}

bool VerifierRelationProfesseurProfesseurGEP(bool reparer, bool signaler)
{
    R* r = Courante();
    if (!r || XiNumeroCourant(r) == 0)
        return true;
    const uint32_t numero = XiNumeroCourant(r);
    const auto tracer = [] { return TracerCourant(TableRelationProfesseurProfesseurGEP, 1); };
    const auto supprimer = [numero] { Supprimer(TableRelationProfesseurProfesseurGEP, numero, true); };
    const std::string impossible = TableRelationProfesseurProfesseurGEP.correctionImpossible;
    struct Test {
        const char* message;
        std::function<bool()> valide;
    };
    const Test references[] = {
        {"NumeroProfesseur incorrect pour la relationProfesseurProfesseurGEP ",
         [r] { return ProfesseurExiste(r->Professeur); }},
        {"NumeroProfesseurGEP incorrect pour la relationProfesseurProfesseurGEP ",
         [r] { return ProfesseurGEPExiste(r->ProfesseurGEP); }},
    };
    for (const Test& t : references)
        if (!t.valide()) {
            VerifierAvecReparation(reparer, signaler, t.message, impossible, t.valide, [] {}, tracer, supprimer);
            return false;
        }
    const uint32_t professeurGEP = r->ProfesseurGEP;
    const auto unique = [professeurGEP] { return NombreRelationsDuProfesseurGEP(professeurGEP) <= 1; };
    if (unique())
        return true;
    // The links made under another number than the GEP teacher's own go; those made under it stay.
    const auto reparation = [professeurGEP] {
        const std::string propre = NumeroIndividuProfesseurGEP(professeurGEP);
        for (uint32_t n : Relations(IndexProfesseurGEP, MProfesseurGEP, professeurGEP))
            if (SurArticle(TableRelationProfesseurProfesseurGEP, n, false,
                           [&](void* h) { return !MemeNumero(static_cast<const R*>(h)->NumeroIndividuGEP, propre); }))
                Supprimer(TableRelationProfesseurProfesseurGEP, n, true);
    };
    VerifierAvecReparation(reparer, signaler,
                           "NumeroProfesseurGEP r\xC3\xA9" "f\xC3\xA9" "renc\xC3\xA9 plusieurs fois pour la "
                           "relationProfesseurProfesseurGEP ",
                           impossible, unique, reparation, tracer, supprimer);
    return false;
}

std::string TracerRelationProfesseurProfesseurGEP(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                                  bool recursif, bool idents)
{
    return TracerCourant(TableRelationProfesseurProfesseurGEP, champs, suffixe, recursif, idents, indentation);
}
