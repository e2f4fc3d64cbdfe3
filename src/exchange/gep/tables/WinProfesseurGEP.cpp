/*
 * Declares the teacher table and supplies its searches, edits, deletion, checks, loading and merge
 * preparation. Searches by name or number go through the current record, which holds the key
 * sought and then the teacher found. Old streams give the discipline as a rank, so
 * LireProfesseursGEPFlux has to be followed by TraduireReferencesProfesseursGEP before the
 * disciplines can be used. Hooks installed at registration let divisions, teachers of the base and
 * the transfer between establishments reach this table, and a registered deletion step frees the
 * divisions of a deleted teacher.
 */
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using P = TProfesseurGEP;

constexpr PartieCle CleEtablissementProfesseurGEP[] = {{VOK_MEMBRE(P, Etablissement), 4, ComparerCardinaux}};
// Establishment, name, first name. The establishment must stay first, as in the number key, since
// searches are made within one establishment.
constexpr auto CleNomProfesseur = JoindreCle(CleEtablissementProfesseurGEP, CleNomPrenom<P>());
constexpr PartieCle CleNumeroProfesseur[] = {{VOK_MEMBRE(P, Etablissement), 4, ComparerCardinaux}, {VOK_MEMBRE(P, NumeroIndividu), VOK_LARGEUR(P, NumeroIndividu), ComparerChainesCourtes}};
constexpr PartieCle ClePrenom[] = {{VOK_MEMBRE(P, Prenom), VOK_LARGEUR(P, Prenom), ComparerChainesCourtes}};
// Numbered from 3 in the calls below: 3 is the name key, 4 the number key. Names may repeat, hence
// the false; a number is unique in its establishment.
constexpr Index IndexProfesseurGEP[] = {{false, CleNomProfesseur}, {true, CleNumeroProfesseur}, {false, ClePrenom}};

// The number covers bytes 4 to 14 and the discipline starts at 16, so byte 15 is not mapped.
constexpr Champ IdentNumeroDisciplineGEP[] = {
    {0, 4, MembreIdent, 4},
    {4, 11, VOK_TEXTE(P, NumeroIndividu)},
    {16, 4, VOK_REFERENCE(P, DisciplineGEP, TableDisciplineGEP, AbandonnerSiInconnue)}};
// The mark at 80 is the last byte read of the 84; bytes 81 to 83 are not mapped, and what later
// versions added starts at 84.
constexpr Champ SexeTraiteGEP[] = {{76, 4, VOK_MEMBRE(P, Sexe), 4}, {80, 1, VOK_MEMBRE(P, Traite), 1}};
constexpr Champ ChampEtablissementProfesseurGEP[] = {
    {84, 4, VOK_REFERENCE(P, Etablissement, TableEtablissement, Abandonner)}};
// The text covers 89 to 139, which ends the 140-byte record exactly.
constexpr Champ TypeFonctionGEP[] = {{88, 1, VOK_MEMBRE(P, TypeRessourceProf), 1}, {89, 51, VOK_TEXTE(P, Fonction)}};
constexpr auto Champs84ProfesseurGEP =
    JoindreChamps(IdentNumeroDisciplineGEP, ChampsNomPrenomAbreviation<P>(20), SexeTraiteGEP);
// Each longer layout is the shorter one with fields added at the end, so a change to a shared
// block affects all the layouts built on it.
constexpr auto Champs88Professeur = JoindreChamps(Champs84ProfesseurGEP, ChampEtablissementProfesseurGEP);
constexpr auto Champs140 = JoindreChamps(Champs88Professeur, TypeFonctionGEP);
// Records of 84, 88 and 92 bytes have neither resource type nor function, and the 84-byte ones
// have no establishment, which ApresLectureProfesseur supplies.
constexpr Disposition DispositionsProfesseurGEP[] = {
    {84, Champs84ProfesseurGEP, {11, 0, 0, 0}, 1},
    {88, Champs88Professeur, {11, 0, 2, 0}, 3},
    // The last 4 bytes of these records are not read.
    {92, Champs88Professeur, {11, 0, 5, 0}, 3},
    {140, Champs140},
};

// Old single streams: no Ident, the discipline as its rank in the stream.
constexpr Champ Champs56[] = {{0, 11, VOK_TEXTE(P, NumeroIndividu)}, {12, 4, VOK_MEMBRE(P, DisciplineGEP), 4},
                              {16, 21, VOK_TEXTE(P, Nom)},     {37, 11, VOK_TEXTE(P, Prenom)},
                              {48, 4, VOK_MEMBRE(P, Sexe), 4},                           {52, 1, VOK_MEMBRE(P, Traite), 1}};
// The older streams: no Ident, the number then the discipline at 12 and the names at 16.
constexpr Champ NumeroDisciplineFlux[] = {{0, 11, VOK_TEXTE(P, NumeroIndividu)}, {12, 4, VOK_MEMBRE(P, DisciplineGEP), 4}};
constexpr Champ SexeTraite72[] = {{64, 4, VOK_MEMBRE(P, Sexe), 4}, {68, 1, VOK_MEMBRE(P, Traite), 1}};
// Four bytes lower than in the stored records, which begin with an Ident: 76 becomes 72, 80
// becomes 76, and the 84-byte record becomes 80.
constexpr Champ SexeTraite80[] = {{72, 4, VOK_MEMBRE(P, Sexe), 4}, {76, 1, VOK_MEMBRE(P, Traite), 1}};
constexpr auto Champs72 = JoindreChamps(NumeroDisciplineFlux, ChampsNomPrenom<P>(16), SexeTraite72);
constexpr auto Champs80 = JoindreChamps(NumeroDisciplineFlux, ChampsNomPrenomAbreviation<P>(16), SexeTraite80);
constexpr Disposition DispositionFlux56{56, Champs56, {8, 0, 4, 0}, 4};
constexpr Disposition DispositionFlux72{72, Champs72, {8, 5, 1, 0}, 4};
constexpr Disposition DispositionFlux80{80, Champs80, {10, 0, 0, 0}, 1};
// Also the list FluxAncien searches: a stream layout left out of it would leave its teachers
// without the default establishment.
constexpr const Disposition* FluxProfesseurGEP[] = {&DispositionFlux56, &DispositionFlux72, &DispositionFlux80};

// Entry 0 also gives VerifierProfesseurGEPCourant its message, so its place matters.
constexpr ControleReference ReferencesProfesseurGEP[] = {
    {VOK_MEMBRE(P, Etablissement), &TableEtablissement, false, "NumeroEtablissement incorrect pour le professeur GEP "}};

const P& Pv(const void* a) { return *static_cast<const P*>(a); }

bool FluxAncien(const Disposition& l)
{
    // Compares addresses, not contents: the layout received must be one of the listed objects, and
    // a copy with the same fields would not be recognised.
    return std::ranges::find(FluxProfesseurGEP, &l) != std::end(FluxProfesseurGEP);
}

bool ApresLectureProfesseur(void* article, const Disposition& lue)
{
    // The stored layouts of 88, 92 and 140 bytes bring their own establishment, which must not be
    // overwritten.
    if (lue.taille == 84 || FluxAncien(lue))
        static_cast<P*>(article)->Etablissement = EtablissementParDefaut();
    return true;
}

// The establishment through the merge's translation (see the references); a discipline that has
// none is dropped, or the teacher with it in mode 3.
bool PreparerFusionProfesseur(void* article, const TypeTransfertBases& transfert)
{
    // None is DisciplineGEPSansNom().
    return TraduireReferenceOptionnelle(article, offsetof(P, DisciplineGEP), TableDisciplineGEP.nom,
                                        transfert.PhaseDemandee == 3);
}

std::string TexteType(uint8_t type)
{
    // Values other than 0 and 1 give an empty text.
    return type == 0 ? "epp" : type == 1 ? "local" : "";
}

constexpr ChampTrace TraceTeteProfesseurGEP[] = {
    {"NumeroIndividu = '%s';", VOK_MEMBRE(P, NumeroIndividu), VOK_LARGEUR(P, NumeroIndividu)},
    {"DisciplineGEP = %d;", VOK_MEMBRE(P, DisciplineGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentDisciplineGEP(n); },
     [](uint32_t n, int32_t indentation) { return TracerDisciplineGEP(n, (1u << 3) | (1u << 4), "", indentation); }},
};
constexpr ChampTrace TraceSuiteProfesseurGEP[] = {
    {"Sexe = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return std::to_string(Pv(a).Sexe); }},
    TraceTraite<P>,
    {"Etablissement = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return NomEtablissement(Pv(a).Etablissement); }},
    {"TypeRessourceProf = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteType(Pv(a).TypeRessourceProf); }},
    {"Fonction = %s;", VOK_MEMBRE(P, Fonction), VOK_LARGEUR(P, Fonction)},
};
constexpr auto TraceProfesseurGEP =
    JoindreTrace(TraceTeteProfesseurGEP, TraceNomPrenomAbreviation<P>("Prenom = '%s';", "Abreviation = '%s';"),
                 TraceSuiteProfesseurGEP);

// Keeps the choice made by SupprimerProfesseurGEPCourant available to the deletion steps, which
// read it through AvecRelationsEnSuppression.
ChoixEnSuppression RelationsEnSuppression;

// The divisions it leads lose their main teacher.
void RetirerDesDivisions(uint32_t professeur)
{
    // The value written is 0, no teacher. Registered as a deletion step, this keeps divisions from
    // naming a teacher that is gone.
    ChangerChacun(ParcourirDivisionsGEPDeProfesseurGEP, professeur,
                  [] { ModifierProfPrincipalDivisionGEPCourante(ProfesseurGEPParDefaut()); });
}

void InstallerCrochetsProfesseur()
{
    VOK_UNITE_INSCRITE();
    CrochetsDivisionsGEP& c = CrochetsDesDivisionsGEP();
    c.ProfesseurGEPDIdent = AccesProfesseurGEP::DeIdent;
    // Teachers of bases older than 11 name their GEP teacher by its Ident.
    CrochetsDesProfesseurs().ProfesseurGEPDIdent = AccesProfesseurGEP::DeIdent;
    c.IdentProfesseurGEP = IdentProfesseurGEP;
    c.TracerProfesseurGEP = [](uint32_t n, uint64_t champs, int32_t indentation) {
        return TracerProfesseurGEP(n, champs, "", indentation);
    };
    c.ProfesseurGEPCourant = [] {
        void* h = Handle(TableProfesseurGEP);
        // 0 when the table has no handle.
        return h ? XiNumeroCourant(h) : 0u;
    };
    // The transfer between establishments moves the GEP teachers, or merges them by name.
    TProfesseursGEPTransfert& t = CrochetsDuTransfert().ProfesseursGEP;
    t.Enregistrements = [] { return NumerosDansIndex(TableProfesseurGEP, 1); };
    t.Etablissement = [](uint32_t n) {
        return SurArticle(TableProfesseurGEP, n, 0u, [](void* a) { return static_cast<const P*>(a)->Etablissement; });
    };
    t.Rattacher = [](uint32_t n, uint32_t etablissement) {
        // The modifier acts on the current teacher, so the search has to succeed first. A failed
        // one stops here, and whichever teacher was current is not moved by mistake.
        return Chercher(TableProfesseurGEP, n) && ModifierEtablissementProfesseurGEPCourant(etablissement);
    };
    t.Supprimer = [](uint32_t n) { return SupprimerProfesseurGEP(n); };
    t.Nom = [](uint32_t n) { return NomProfesseurGEP(n); };
    // The caller gives a name already cut to LongueurNomProfesseurGEPTransfert, since the stored
    // name is cut to that length before the comparison; a longer one would match nobody. Bytes
    // must be equal, case included. The first match in name order wins, and 0 means none.
    t.ChercherParNom = [](uint32_t etablissement, const std::string& nom) {
        uint32_t trouve = 0;
        ParcourirProfesseursGEPDEtablissement(etablissement, [&] {
            if (octets::Utf8Prefix(NomProfesseurGEPCourant(), LongueurNomProfesseurGEPTransfert) != nom)
                return false;
            // Taken inside the walk, while the teacher found is the current one; returning true
            // then ends the walk.
            trouve = XiNumeroCourant(Handle(TableProfesseurGEP));
            return true;
        });
        return trouve;
    };
    // Both kinds of reference move to the new teacher, divisions first and services next. Run it
    // before the old teacher is deleted: the deletion step would clear the divisions, and the link
    // to follow would be lost.
    t.RedirigerReferences = [](uint32_t ancien, uint32_t nouveau) {
        ChangerChacun(ParcourirDivisionsGEPDeProfesseurGEP, ancien,
                      [nouveau] { ModifierProfPrincipalDivisionGEPCourante(nouveau); });
        ChangerChacun(PourChaqueServiceGEPDeProfesseur, ancien, [nouveau] { ModifierProfesseurGEPDuService(nouveau); });
    };
}

} // namespace

// Merges take the destination's teacher of the same establishment and number.
constinit const Table TableProfesseurGEP = MiroirGEP<P, "ProfesseurGEP">::Decrire(
    0x41, IndexProfesseurGEP, DispositionsProfesseurGEP, TraceProfesseurGEP,
    {
        .indexCle = 4,
        .references = ReferencesProfesseurGEP,
        .preparerFusion = PreparerFusionProfesseur,
        .apresLecture = ApresLectureProfesseur,
        .verifierCourant = VerifierProfesseurGEPCourant,
        // Bases older than 11 had one establishment: it must exist before their teachers take it.
        .avantLecture = {CreerEtablissementsParDefaut, {11, 0, 0, 0}, 1},
    });

bool AvecRelationsEnSuppression() { return RelationsEnSuppression(); }

void InscrireTableProfesseurGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableProfesseurGEP);
    // Ties the clearing of divisions to the deletion itself, at the rank reserved for them, so
    // callers of the deletion functions need not do it.
    InscrireEtapeSuppression(TableProfesseurGEP, RangSuppressionProfesseurGEP::DivisionsGEP, RetirerDesDivisions);
    InstallerCrochetsProfesseur();
}

void InitialiserProfesseurGEP()
{
    P* p = AccesProfesseurGEP::Vide();
    if (!p)
        return;
    p->DisciplineGEP = DisciplineGEPSansNom();
    p->Etablissement = EtablissementParDefaut();
    // 0 is the type traced as "epp".
    p->TypeRessourceProf = 0;
}

// Also the value that clears the main teacher of a division.
uint32_t ProfesseurGEPParDefaut() { return 0; }

bool ChercherProfesseurGEPParNom(uint32_t etablissement, std::string_view nom, std::string_view prenom)
{
    P* p = AccesProfesseurGEP::Courant();
    if (!p)
        return false;
    // The establishment and the name are the leading parts of key 3 and must be in the record
    // before the search, which adds the first name. What the work record held in these fields is
    // lost, even when nobody is found.
    p->Etablissement = etablissement;
    PoserTexte(p, VOK_MEMBRE(P, Nom), VOK_LARGEUR(P, Nom), nom);
    return ChercherTexte(TableProfesseurGEP, 3, VOK_MEMBRE(P, Prenom), VOK_LARGEUR(P, Prenom), prenom);
}

bool ChercherProfesseurGEPParNumero(uint32_t etablissement, std::string_view numero)
{
    // Key 4, establishment and number, is unique, so at most one teacher can match.
    return AccesProfesseurGEP::ChercherDansEtablissement(etablissement, 4, VOK_CHAMP_TEXTE(P, NumeroIndividu), numero);
}

void FixerIdentiteProfesseurGEPCourant(std::string_view numero, std::string_view nom, std::string_view prenom)
{
    // Changes the record in memory only; adding or modifying it is left to the caller. The
    // establishment is not touched, and without a record nothing happens.
    if (P* p = AccesProfesseurGEP::Courant()) {
        PoserTexte(p, VOK_MEMBRE(P, NumeroIndividu), VOK_LARGEUR(P, NumeroIndividu), numero);
        PoserTexte(p, VOK_MEMBRE(P, Nom), VOK_LARGEUR(P, Nom), nom);
        PoserTexte(p, VOK_MEMBRE(P, Prenom), VOK_LARGEUR(P, Prenom), prenom);
    }
}

bool SupprimerProfesseurGEPCourant(bool, const uint8_t* avecRelations)
{
    // A null pointer means with the relations, as does a value other than 0; a pointer to 0 keeps
    // them. The first parameter is not used.
    return RelationsEnSuppression.SupprimerCourant(TableProfesseurGEP, avecRelations == nullptr || *avecRelations != 0);
}

// Meant as the routine of a walk, where true would stop it: the answer is false whatever the
// deletion gave, so the walk goes on and a refused deletion is not reported.
bool SupprimerProfesseurGEPEnParcours(const uint8_t* avecRelations)
{
    SupprimerProfesseurGEPCourant(false, avecRelations);
    return false;
}

bool SupprimerProfesseurGEP(uint32_t professeur)
{
    return AccesProfesseurGEP::AvecNumero(professeur, [] { return SupprimerProfesseurGEPCourant(); });
}

bool ModifierDisciplineProfesseurGEPCourant(uint32_t discipline)
{
    // The existence test passed here is the one VerifierProfesseurGEPCourant applies to a
    // discipline other than 0.
    return AccesProfesseurGEP::ModifierReferenceOptionnelle(0x02, offsetof(P, DisciplineGEP), discipline, AccesDisciplineGEP::Existe);
}

bool ModifierTraiteProfesseurGEP(uint32_t professeur, bool traite)
{
    return AccesProfesseurGEP::AvecNumero(professeur, [&] { return ModifierTraiteProfesseurGEPCourant(traite); });
}

uint32_t CiviliteProfesseurGEPCourant()
{
    const P* p = AccesProfesseurGEP::Courant();
    // No record and an unspecified sex end alike, with the civility that has no label.
    if (!p || p->Sexe == 0)
        return CiviliteSansLibelle();
    // 1 and 2 have their own keys, and any other value left, such as 3, takes the last one.
    const char* cle = p->Sexe == 1 ? "VokDeGepMonsieur" : p->Sexe == 2 ? "VokDeGepMadame" : "VokDeGepMademoiselle";
    void* h = Handle(TableCivilite);
    if (!h)
        return CiviliteSansLibelle();
    // The civility of that text only: the next one in the index would be another's.
    XiPositionGuard garde(h);
    // The number is read before the guard restores the position in the civilities. A text that
    // matches no civility gives the one without label.
    return ChercherCiviliteParLibelle(TraduireCle(cle)) ? XiNumeroCourant(h) : CiviliteSansLibelle();
}

// Counts the records that bear exactly this name, so a single bearer gives 1, not 0; more than 1
// means there are homonyms.
uint32_t NombreHomonymesProfesseurGEP(uint32_t etablissement, std::string_view nom, std::string_view prenom)
{
    P* p = AccesProfesseurGEP::Courant();
    if (!p)
        return 0;
    // The count walks the index with the table's own handle, so the caller's position has to be
    // restored afterwards.
    XiPositionGuard garde(p);
    // Starts from zeros, so nothing of the previous teacher remains in the record used as search
    // key.
    std::memset(p, 0, sizeof *p);
    p->Etablissement = etablissement;
    PoserTexte(p, VOK_MEMBRE(P, Nom), VOK_LARGEUR(P, Nom), nom);
    PoserTexte(p, VOK_MEMBRE(P, Prenom), VOK_LARGEUR(P, Prenom), prenom);
    // Read back from the record, so the comparison uses the names as the fields hold them, not as
    // the caller wrote them. They are copied into strings because the search and each step of the
    // walk load another teacher over the same bytes.
    const std::string nomExact(OctetsTexte(p, VOK_MEMBRE(P, Nom), VOK_LARGEUR(P, Nom))), prenomExact(OctetsTexte(p, VOK_MEMBRE(P, Prenom), VOK_LARGEUR(P, Prenom)));
    // A search that finds nothing leaves XiResultat different from 1; the loop is then skipped and
    // the count stays 0.
    XiChercher(p, 3);
    uint32_t nombre = 0;
    // The index ignores case; the count does not.
    for (bool ok = XiResultat == 1; ok; ok = XiSuivant(p, 3)) {
        if (p->Etablissement != etablissement || OctetsTexte(p, VOK_MEMBRE(P, Nom), VOK_LARGEUR(P, Nom)) != nomExact ||
            OctetsTexte(p, VOK_MEMBRE(P, Prenom), VOK_LARGEUR(P, Prenom)) != prenomExact)
            break;
        ++nombre;
    }
    return nombre;
}

bool ParcourirProfesseursGEPDEtablissement(uint32_t etablissement, const std::function<bool()>& routine)
{
    // Walks key 3, so the teachers come in name order. Those of other establishments answer false,
    // which lets the walk continue without calling the routine; a true from the routine stops it.
    return Parcourir(TableProfesseurGEP, 3, [&] { return AccesProfesseurGEP::Courant()->Etablissement == etablissement && routine(); });
}

std::string TypeRessourceProfesseurGEPCourant()
{
    const P* p = AccesProfesseurGEP::Courant();
    // Empty without a record, and also for a type other than 0 and 1.
    return p ? TexteType(p->TypeRessourceProf) : std::string();
}

void LireProfesseursGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // For the old layouts this leaves ranks of the stream in DisciplineGEP, not record numbers;
    // TraduireReferencesProfesseursGEP replaces them afterwards.
    LireBlocSelonVersion(TableProfesseurGEP, flux, nombre, ajouter, FluxProfesseurGEP);
}

void TraduireReferencesProfesseursGEP()
{
    // From version 10 the stream holds Idents, already looked up: translating them again as ranks would
    // point teachers at other disciplines or drop them.
    TraduireApresFluxAncien(TableProfesseurGEP, [](void* h) {
        P& p = *static_cast<P*>(h);
        // 0 already means no discipline and is not looked up. A rank without translation falls
        // back to DisciplineGEPSansNom(), so no stale rank stays behind as if it were a record
        // number.
        if (p.DisciplineGEP != 0)
            p.DisciplineGEP = ReferenceTraduite(p.DisciplineGEP, TableDisciplineGEP.nom, DisciplineGEPSansNom());
        XiModifier(h);
    });
}

bool VerifierProfesseurGEPCourant(bool reparer, bool signaler)
{
    // Each test holds its message, the message for an impossible repair, the validity check and
    // the repair. The pointer p is captured by value because the array outlives this function, and
    // a reference to the local p would dangle. Since the checks read the record through it, they
    // see the effect of a repair.
    const auto tests = [](P& professeur) {
        P* p = &professeur;
        return std::to_array<TestArticle>({
            {"NumeroDiscipline incorrect pour le professeurGEP ", "Correction impossible pour le professeurGEP ",
             [p] { return p->DisciplineGEP == 0 || AccesDisciplineGEP::Existe(p->DisciplineGEP); },
             [] { ModifierDisciplineProfesseurGEPCourant(DisciplineGEPSansNom()); }},
            {ReferencesProfesseurGEP[0].incorrect, "Correction impossible pour le professeur GEP ",
             [p] { return EtablissementExiste(p->Etablissement); },
             [] {
                 // Written whatever the establishment given, so that a failed repair is seen as such.
                 const uint32_t defaut = EtablissementParDefaut();
                 // Without a default establishment nothing is written; the establishment stays
                 // invalid, and the check made after the repair shows it.
                 if (defaut != 0)
                     ModifierEtablissementProfesseurGEPCourant(defaut);
             }},
        });
    };
    // The number given to the last routine is ignored: the deletion applies to the current
    // teacher, the one under check.
    return AccesProfesseurGEP::VerifierLeCourant(reparer, signaler, tests, [](uint32_t) { SupprimerProfesseurGEPCourant(); });
}
