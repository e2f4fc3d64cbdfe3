/*
 * Manages the life of the GEP tables in the current base: which ones an import mode frees, makes
 * again or empties, and how older bases give them back. The mode is a set of bits, tested against
 * masks for whole groups of tables and turned into a context number where establishments matter.
 * With several establishments, records are deleted one by one instead of tables being remade.
 * Older bases are read in a strict order: parameter block, counts, then tables. The unit also
 * names the partner software, tells the version of a folder's files, fills hooks of other units
 * and keeps the staging tables.
 */
#include "exchange/gep/import/GEPStruc.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "lists/LignesSelection.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Eleves.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"

#include <filesystem>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

// Rank 0 is the name shown by the class list, rank 1 the one shown for the students' software.
// Both start as "GEP" until `ChoisirLogicielsGestion` runs.
std::array<std::string, 2>& PartenairesGEP()
{
    static std::array<std::string, 2> noms{"GEP", "GEP"};
    return noms;
}

// The error goes into `erreur` instead of being thrown, so an unreadable path counts as a missing
// file, and so does a folder of that name.
bool FichierGEPExiste(const char* nom)
{
    std::error_code erreur;
    return std::filesystem::is_regular_file(nom, erreur);
}

// ---- Groups of tables.

using GroupeTablesGEP = std::initializer_list<const cadre::Table*>;
// The groups hold addresses of table descriptors, not handles, so they stay valid when a table is
// destroyed and made again. A table belongs to one group only, and the mode masks below decide for
// a whole group at once.
const GroupeTablesGEP GroupeStructureGEP{&TableDisciplineGEP, &TableSalleGEP,      &TableAlternanceGEP,          &TableModaliteGEP,
                       &TableConstanteGEP,  &TableServiceGEP,    &TableRelationCoursServiceGEP};
const GroupeTablesGEP GroupeGroupesDivisionsGEP{&TableGroupeGEP, &TableRelationGroupeDivisionGEP};
const GroupeTablesGEP GroupeGroupesElevesGEP{&TableRelationGroupeEleveGEP};
const GroupeTablesGEP GroupeElevesGEP{&TableResponsableGEP, &TableResponsablesEleveGEP, &TableEleveGEP, &TableRelationMatiereEleveGEP};
const GroupeTablesGEP GroupeMatieresMEFGEP{&TableMatiereGEP, &TableDivisionGEP,       &TableMEFStat4GEP,
                         &TableMEFGEP,     &TableRelationDivisionMEFGEP, &TableRelationMatiereMEFGEP};
const GroupeTablesGEP GroupeProfesseursGEP{&TableProfesseurGEP};

// Null when no base is open or the base lacks the table; the group operations then pass over it.
TNetXi* DescripteurTableGEP(const cadre::Table& t)
{
    TNetBase* base = BaseCourante();
    return base != nullptr ? base->ChercherTable(t.nom) : nullptr;
}

namespace {

// Each table of the group freed (its handle gone), then made again empty when `recreer`.
void DetruireGroupeGEP(const GroupeTablesGEP& groupe, bool recreer)
{
    for (const cadre::Table* t : groupe)
        if (TNetXi* x = DescripteurTableGEP(*t)) {
            // The hook runs while the table still exists. The handle is cleared right after the
            // destruction, before `SurCreer`, so nothing finds the old address in the descriptor.
            if (x->SurAvantDetruire)
                x->SurAvantDetruire(*x);
            XiDetruireTable(x->Handle());
            x->AffecterHandle(nullptr);
            if (recreer && x->SurCreer)
                x->SurCreer(*x);
        }
}

} // namespace

// The tables are left without a handle, so code that runs after this must test the handle, as
// `RangsMEFDeMatiere` does.
void LibererGroupeGEP(const GroupeTablesGEP& groupe)
{
    DetruireGroupeGEP(groupe, false);
}

void RecreerGroupeGEP(const GroupeTablesGEP& groupe)
{
    DetruireGroupeGEP(groupe, true);
}

// This looks at the base's own students, not at the GEP ones, which have their own table.
bool BaseAvecElevesGEP() { return cadre::Nombre(TableEleve) > 0; }

// True as soon as one bit is shared: mode 16 against 8 | 16 | 32 gives true, mode 4 gives false.
bool ModeAUnBitGEP(uint8_t mode, uint8_t bits) { return (mode & bits) != 0; }

void SupprimerToutGEP(const cadre::Table& t)
{
    // The numbers are copied before the first deletion, because deleting changes the index being
    // read. They are then taken from the last to the first.
    const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(t, 1);
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
        cadre::Supprimer(t, *it, true);
}

// The students' clean-up: every family and guardian deleted, the read-from-the-files flag of every student
// cleared; the caller deletes the students.
void NettoyerElevesGEP()
{
    // Families go before guardians, as a family record holds the numbers of its two guardians.
    SupprimerToutGEP(TableResponsablesEleveGEP);
    SupprimerToutGEP(TableResponsableGEP);
    if (void* h = cadre::Handle(TableEleveGEP)) {
        XiPositionGuard garde(h);
        // Only the records whose flag is set are written back. The guard returns the table to its
        // position after the loop.
        for (uint32_t n : cadre::NumerosDansIndex(TableEleveGEP, 1))
            if (XiLireArticle(h, n) && cadre::Article<TEleveGEP>(TableEleveGEP)->ATransferer != 0) {
                cadre::Article<TEleveGEP>(TableEleveGEP)->ATransferer = 0;
                XiModifier(h);
            }
    }
}

// The GEP students of a division, each with its two guardians and their family.
void SupprimerElevesGEPDeDivision(uint32_t division)
{
    // Students and families are gathered first and deleted afterwards, so that no record
    // disappears while the index is being gone through.
    std::vector<uint32_t> eleves, familles;
    for (uint32_t n : cadre::NumerosDansIndex(TableEleveGEP, 1))
        cadre::SurArticle(TableEleveGEP, n, 0, [&](void* a) {
            const auto& e = *static_cast<TEleveGEP*>(a);
            if (e.DivisionGEP == division) {
                eleves.push_back(n);
                if (e.ResponsablesEleveGEP != 0)
                    familles.push_back(e.ResponsablesEleveGEP);
            }
            return 0;
        });
    for (uint32_t e : eleves)
        cadre::Supprimer(TableEleveGEP, e, true);
    for (uint32_t f : familles) {
        // The two guardian numbers are copied out before their family is deleted; after that they
        // could no longer be found. A family that is not there gives two zeros, and no guardian is
        // touched.
        const auto [r1, r2] = cadre::SurArticle(TableResponsablesEleveGEP, f, std::pair<uint32_t, uint32_t>{}, [](void* a) {
            const auto& r = *static_cast<TResponsablesEleveGEP*>(a);
            return std::pair{r.ResponsableGEP1, r.ResponsableGEP2};
        });
        cadre::Supprimer(TableResponsablesEleveGEP, f, true);
        // A guardian may be named twice, in one family or in two, so its existence is tested
        // before each deletion.
        for (uint32_t r : {r1, r2})
            if (r != 0 && cadre::Existe(TableResponsableGEP, r))
                cadre::Supprimer(TableResponsableGEP, r, true);
    }
}

// `membre` is the byte offset of a 32-bit establishment number within the record; callers pass it
// with `offsetof` for the same table. The result is a copy, so the caller can delete the records
// while going through it.
std::vector<uint32_t> NumerosGEPDeLEtablissement(const cadre::Table& t, uint16_t membre, uint32_t etablissement)
{
    std::vector<uint32_t> numeros;
    for (uint32_t n : cadre::NumerosDansIndex(t, 1))
        if (cadre::SurArticle(t, n, false, [&](void* a) { return cadre::Lire32(a, membre) == etablissement; }))
            numeros.push_back(n);
    return numeros;
}

// The ranks (bits 0 to 5) of election modality under which the subject's GEP subjects appear in the GEP
// relations of subjects and MEF; -1 when those relations are not loaded.
int32_t RangsMEFDeMatiere(uint32_t matiere)
{
    // -1 says that nothing is known, while 0 says that the relations were looked at and gave no
    // rank.
    if (cadre::Handle(TableRelationMatiereMEFGEP) == nullptr)
        return -1;
    int32_t rangs = 0;
    PourChaqueMEFGEPDeMatiere(matiere, [&] {
        const auto* r = cadre::Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP);
        // A modality above 5 has no bit and is ignored. Modalities 0 and 3 give 1 | 8 = 9, and a
        // modality met twice sets the same bit again.
        if (r->ModaliteDElection <= 5)
            rangs |= 1 << r->ModaliteDElection;
        return false;
    });
    return rangs;
}

// The discipline of a GEP subject: that of its first service with one, else the placeholder.
uint32_t DisciplineDeMatiereGEPParServices(uint32_t matiereGEP)
{
    uint32_t discipline = 0;
    PourChaqueServiceGEPDeMatiere(matiereGEP, [&] {
        discipline = cadre::Article<TServiceGEP>(TableServiceGEP)->DisciplineGEP;
        // Returning true ends the walk at the first service that has a discipline; a service with
        // 0 lets it go on.
        return discipline != 0;
    });
    return discipline != 0 ? discipline : DisciplineGEPSansNom();
}

// Older bases: which of the 18 tables the counts block holds, and in which width.
struct DispositionCompteursGEP {
    bool Larges; // 32-bit counts
    // Ranks in the counts array, in the order in which the stream holds them; they are also the
    // ranks of the readers in `LireTablesGEPAnciennes`.
    std::vector<size_t> Tables;
};

// Both ends of a range are included: {0, 3} and {5, 11} give eleven ranks, with 4 left out.
std::vector<size_t> TablesDesPlages(std::initializer_list<std::pair<size_t, size_t>> plages)
{
    std::vector<size_t> t;
    for (auto [de, a] : plages)
        for (size_t i = de; i <= a; ++i)
            t.push_back(i);
    return t;
}

// The tests go from older to newer versions, and each relies on the ones before it having
// returned, so their order matters. Version 5.0.8 holds no counts, 5.0.14 eleven and 5.1 fifteen,
// all on 16 bits. Version 8.0 has the same fifteen on 32 bits, 8.1 adds rank 12, and version 9 has
// all eighteen. A wrong width or list would shift everything read afterwards.
DispositionCompteursGEP DispositionCompteursGEPAnciens(const TypeVersion& v)
{
    const uint32_t M = v.Majeure, S = v.Mineure, m = v.Revision;
    if (M == 4 || (M == 5 && S == 0 && m <= 8))
        return {false, {}};
    if (M == 5 && S == 0 && m <= 14)
        return {false, TablesDesPlages({{0, 3}, {5, 11}})};
    if (M == 5 && S == 0)
        return {false, TablesDesPlages({{0, 3}, {5, 11}, {13, 15}})};
    if (M == 5)
        return {false, TablesDesPlages({{0, 3}, {5, 11}, {13, 16}})};
    if (M == 6 || M == 7 || (M == 8 && S == 0))
        return {true, TablesDesPlages({{0, 3}, {5, 11}, {13, 16}})};
    if (M == 8)
        return {true, TablesDesPlages({{0, 3}, {5, 16}})};
    return {true, TablesDesPlages({{0, 17}})};
}

bool BlocParametresGEPPresent(const TypeVersion& v)
{
    // The limit is the one at which the counts begin: 5.0.8 has neither block nor counts, 5.0.9
    // has both.
    return v.Majeure > 5 || (v.Majeure == 5 && (v.Mineure != 0 || v.Revision > 8));
}

// The last value used is the 8-byte date at offset 56, which ends exactly at 64.
constexpr size_t TailleBlocParametresGEP = 64;

} // namespace

// An index other than 1 gives the first name, so the array is never read out of its bounds.
std::string NomLogicielGestion(int32_t index) { return PartenairesGEP()[index == 1 ? 1 : 0]; }

void FixerLogicielsGestion(const std::string& nom0, const std::string& nom1) { PartenairesGEP() = {nom0, nom1}; }

void ChoisirLogicielsGestion()
{
    // A copy, not a reference: the call below overwrites the shared array, and the comparison
    // needs the former names.
    const std::array<std::string, 2> avant = PartenairesGEP();
    if (OptionPremierEtablissement() == 1)
        FixerLogicielsGestion("GEP", "GEP");
    else
        FixerLogicielsGestion("STS", "SCONET");
    // The captions of the main window name the partners: shown again when they changed.
    if (PartenairesGEP() != avant)
        if (const auto& rafraichir = CrochetsDuDomaineAffichage().RafraichirAffichages)
            rafraichir();
}

// The code is settled by the presence of files first, then by their fields. A folder with
// X_PRG.DBF or F_PRG.DBF gives 5 when PRGELE is there and 4 when it is not, and 4 may still become
// 3. With neither file the code is 2.
uint8_t TesterVersionFichiersGEP(uint8_t genreFichiers, const std::string& dossier, std::vector<std::string>* refus)
{
    // The second software's files are known by their genre alone; the folder is not looked at.
    if (genreFichiers == FichiersDuSecondLogiciel)
        return 6;
    const auto chemin = [&](const char* nom) {
        // With an empty folder the bare name is used, which the system resolves against the
        // working directory.
        return dossier.empty() ? std::string(nom) : (std::filesystem::path(dossier) / nom).string();
    };
    // This file decides alone: when it is present, no other file is opened.
    if (FichierGEPExiste(chemin("X_TIH.DBF").c_str()))
        return 7;
    uint8_t code = 5;
    // A file that cannot be opened leaves the code as it is; the reason goes to the caller, not to a box.
    const auto sansChamp = [&](const char* fichier, const char* champ, auto&& juger) {
        TFichierDBase f;
        std::string raison;
        if (!DBaseOuvrir(chemin(fichier), f, raison)) {
            if (refus != nullptr)
                refus->push_back(raison);
            return false;
        }
        // The field is judged before the file is closed, since `juger` reads the field's
        // description through a pointer obtained from the open file.
        const bool oui = juger(DBaseChamp(f, champ));
        DBaseFermer(f);
        return oui;
    };
    const auto absent = [](const TChampDBase* c) { return c == nullptr; };
    // The X_ file has priority; the F_ one is looked at only when the X_ one is absent, even if
    // the X_ one then cannot be opened.
    if (FichierGEPExiste(chemin("X_PRG.DBF").c_str())) {
        if (sansChamp("X_PRG.DBF", "PRGELE", absent))
            code = 4;
    } else if (FichierGEPExiste(chemin("F_PRG.DBF").c_str())) {
        if (sansChamp("F_PRG.DBF", "PRGELE", absent))
            code = 4;
    } else
        code = 2;
    // Reached only when PRGELE was missing. ALTCOD of length 3 keeps 4, while another length or no
    // such field gives 3. When X_ALT.DBF cannot be opened the code stays 4.
    if (code == 4 && sansChamp("X_ALT.DBF", "ALTCOD", [](const TChampDBase* c) { return c == nullptr || c->Longueur() != 3; }))
        code = 3;
    return code;
}

// Bits 16 and 32 are recognised within a combination, the other modes only by their exact value.
// Mode 48 gives 5, because 16 is tested before 32; mode 20 also gives 5, whereas mode 6 matches
// nothing and gives 0.
uint8_t ContexteEtablissementGEP(uint8_t mode)
{
    if (mode == 4)
        return 1;
    if (mode == 2)
        return 3;
    if (mode == 8)
        return 4;
    if (mode & 16)
        return 5;
    if (mode & 32)
        return 6;
    if (mode == 64)
        return 2;
    if (mode == 1)
        return 7;
    return 0;
}

void LibererTablesGEP(uint8_t mode)
{
    // Each mask names the modes that keep the group, not those that free it. Mode 8 is in every
    // mask but the last, so it frees the teachers alone; mode 16 frees the students and the
    // subjects with their MEF.
    if (!ModeAUnBitGEP(mode, 8 | 16 | 32))
        LibererGroupeGEP(GroupeStructureGEP);
    if (!ModeAUnBitGEP(mode, 8 | 16)) {
        LibererGroupeGEP(GroupeGroupesDivisionsGEP);
        LibererGroupeGEP(GroupeGroupesElevesGEP);
    }
    if (!ModeAUnBitGEP(mode, 2 | 8))
        LibererGroupeGEP(GroupeElevesGEP);
    if (!ModeAUnBitGEP(mode, 8))
        LibererGroupeGEP(GroupeMatieresMEFGEP);
    if (!ModeAUnBitGEP(mode, 16 | 32))
        LibererGroupeGEP(GroupeProfesseursGEP);
}

void RecreerTablesGEP(uint8_t mode)
{
    // Making a table again would also lose the other establishments' records, so with more than
    // one only the current establishment's share is dealt with.
    if (cadre::Nombre(TableEtablissement) > 1) {
        ViderTablesGEPEtablissement(mode);
        return;
    }
    // In mode 16, a base that already has students keeps its GEP students, groups, divisions and
    // subjects; without students those tables are made again.
    const bool eleves16 = ModeAUnBitGEP(mode, 16) && BaseAvecElevesGEP();
    if (!ModeAUnBitGEP(mode, 8 | 16 | 32))
        RecreerGroupeGEP(GroupeStructureGEP);
    if (!ModeAUnBitGEP(mode, 2 | 8 | 16 | 32))
        RecreerGroupeGEP(GroupeGroupesElevesGEP);
    if (!ModeAUnBitGEP(mode, 2 | 8 | 32) && !eleves16)
        RecreerGroupeGEP(GroupeElevesGEP);
    if (!ModeAUnBitGEP(mode, 8 | 32) && !eleves16) {
        RecreerGroupeGEP(GroupeGroupesDivisionsGEP);
        RecreerGroupeGEP(GroupeMatieresMEFGEP);
    }
    if (ModeAUnBitGEP(mode, 16 | 32)) {
        // These modes keep the teachers. When no GEP group is left, either because the table was
        // just made again or because it was empty before, the GEP students go too.
        NettoyerElevesGEP();
        if (cadre::Nombre(TableGroupeGEP) == 0)
            SupprimerToutGEP(TableEleveGEP);
    } else
        RecreerGroupeGEP(GroupeProfesseursGEP);
}

// Works on the current establishment, so the caller must have placed it first. Context 3 (mode 2)
// deletes nearly everything down to the teachers, context 4 (mode 8) only the teachers, and
// contexts 5 and 6 deal with the students. The other contexts delete nothing.
void ViderTablesGEPEtablissement(uint8_t mode)
{
    const uint8_t contexte = ContexteEtablissementGEP(mode);
    const uint32_t etablissement = EtablissementCourant();
    if (contexte == 3) {
        // Constants are deleted as a whole, without looking at an establishment number, so only
        // the run of the main establishment does it.
        if (EstEtablissementPrincipalCourant())
            SupprimerToutGEP(TableConstanteGEP);
        for (uint32_t n : NumerosGEPDeLEtablissement(TableServiceGEP, offsetof(TServiceGEP, Etablissement), etablissement))
            cadre::Supprimer(TableServiceGEP, n, true);
        for (uint32_t n : NumerosGEPDeLEtablissement(TableGroupeGEP, offsetof(TGroupeGEP, Etablissement), etablissement))
            cadre::Supprimer(TableGroupeGEP, n, true);
        for (uint32_t n : NumerosGEPDeLEtablissement(TableMatiereGEP, offsetof(TMatiereGEP, Etablissement), etablissement))
            cadre::Supprimer(TableMatiereGEP, n, true);
        for (uint32_t d : NumerosGEPDeLEtablissement(TableDivisionGEP, offsetof(TDivisionGEP, Etablissement), etablissement)) {
            // The MEF numbers are gathered during the walk and deleted after it, because the walk
            // stands on the records to be deleted.
            std::vector<uint32_t> mefs;
            ParcourirMEFsDeLaDivisionGEP(d, [&] {
                mefs.push_back(XiNumeroCourant(cadre::Handle(TableMEFGEP)));
                return false;
            });
            // A MEF linked to two divisions may already have gone with the first one, hence the
            // test.
            for (uint32_t mef : mefs)
                if (cadre::Existe(TableMEFGEP, mef))
                    cadre::Supprimer(TableMEFGEP, mef, true);
            if (cadre::Existe(TableDivisionGEP, d))
                cadre::Supprimer(TableDivisionGEP, d, true);
        }
    }
    // Context 3 goes through here after the deletions above, then stops with context 4.
    if (contexte == 3 || contexte == 4) {
        for (uint32_t n : NumerosGEPDeLEtablissement(TableProfesseurGEP, offsetof(TProfesseurGEP, Etablissement), etablissement))
            cadre::Supprimer(TableProfesseurGEP, n, true);
        return;
    }
    if (contexte != 5 && contexte != 6)
        return;
    // The clean-up covers the whole tables of families and guardians, not just those of the
    // current establishment.
    NettoyerElevesGEP();
    // The count is that of all establishments: with no group left in the base, every GEP student
    // goes and no sorting by division is needed.
    if (cadre::Nombre(TableGroupeGEP) == 0) {
        SupprimerToutGEP(TableEleveGEP);
        return;
    }
    // An establishment without groups loses the GEP students of its divisions in both contexts. In
    // context 5 it also loses them when the base has no students of its own, even if it has
    // groups.
    const bool sansGroupe =
        NumerosGEPDeLEtablissement(TableGroupeGEP, offsetof(TGroupeGEP, Etablissement), etablissement).empty();
    if ((contexte == 5 && (!BaseAvecElevesGEP() || sansGroupe)) || (contexte == 6 && sansGroupe))
        for (uint32_t d : NumerosGEPDeLEtablissement(TableDivisionGEP, offsetof(TDivisionGEP, Etablissement), etablissement))
            SupprimerElevesGEPDeDivision(d);
}

// The stream is read in sequence: the block is taken whole, even the bytes not used, because the
// counts start right behind it. The caller then passes the counts to `LireTablesGEPAnciennes`.
void LireParametresGEPAnciens(TFluxAncienFormat& flux, const TypeVersion& version, TCompteursGEPAnciens& compteurs)
{
    TypeInfosBase& infos = InfosBase();
    if (BlocParametresGEPPresent(version)) {
        std::array<uint8_t, TailleBlocParametresGEP> bloc{};
        flux.LireOctets(bloc.data(), bloc.size());
        // After a failed read the block is not to be believed, so the base's settings stay as they
        // are.
        if (!ErreurChargement()) {
            infos.NumeroMaxServiceGEP = octets::GetU16(bloc.data());
            // Whatever is not zero becomes 1, so a stored 3 turns the rule on just as 1 does.
            FixerGroupesAGenerer(octets::GetU16(bloc.data() + 2) != 0 ? 1 : 0);
            infos.VersionGEP = bloc[4];
            double date = octets::GetDouble(bloc.data() + 56);
            // Written as a negation so that a value that is not a number, for which every
            // comparison is false, becomes 0 along with the negative ones.
            if (!(date >= 0))
                date = 0;
            // In a version 5 base the date is read but not kept. From version 6 on it goes to the
            // default establishment, and a date above 0 also marks its origin as 1.
            if (version.Majeure >= 6) {
                ModifierDateFichiersGEPEtablissement(EtablissementParDefaut(), date);
                if (date > 0)
                    ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), 1);
            }
        }
    } else if (!ErreurChargement()) {
        // Bases without the block get fixed values: version 7 and no file date.
        infos.VersionGEP = 7;
        ModifierDateFichiersGEPEtablissement(EtablissementParDefaut(), 0);
    }
    LireCompteursGEPAnciens(flux, version, compteurs);
}

void LireCompteursGEPAnciens(TFluxAncienFormat& flux, const TypeVersion& version, TCompteursGEPAnciens& compteurs)
{
    // Tables the version does not hold keep a count of 0, which the table reader relies on as it
    // goes through all the ranks.
    compteurs.fill(0);
    const DispositionCompteursGEP d = DispositionCompteursGEPAnciens(version);
    for (size_t table : d.Tables) {
        const uint32_t n = d.Larges ? flux.Lire32() : flux.Lire16();
        // A signed count below zero holds nothing.
        compteurs[table] = d.Larges && int32_t(n) < 0 ? 0 : n;
    }
}

void LireTablesGEPAnciennes(TFluxAncienFormat& flux, const TCompteursGEPAnciens& compteurs, bool garder)
{
    using Lecteur = void (*)(TFluxAncienFormat&, uint32_t, bool);
    // The order is a contract: reader `i` receives count `i`, and the data follow each other in
    // the stream in this same order. A reader moved or inserted here calls for the same change in
    // the ranks of `DispositionCompteursGEPAnciens`.
    static constexpr Lecteur Lecteurs[NombreCompteursGEPAnciens] = {
        LireMatieresGEPFlux,           LireProfesseursGEPFlux,          LireGroupesGEPBaseAncienne,
        LireDivisionsGEPBaseAncienne,  LireElevesGEPFlux,               LireSallesGEPFlux,
        LireModalitesGEPFlux,          LireDisciplinesGEPBaseAncienne,  LireAlternancesGEPFlux,
        LireServicesGEPFlux,           LireRelationsGroupeDivisionGEPFlux, LireConstantesGEPFlux,
        LireMEFStat4GEPBaseAncienne,   LireMEFGEPBaseAncienne,          LireRelationsDivisionMEFGEPFlux,
        LireRelationsMatiereMEFGEPFlux, LireRelationsCoursServiceGEPFlux, LireRelationsMatiereEleveGEPFlux};
    for (size_t i = 0; i < NombreCompteursGEPAnciens; ++i) {
        // Every record takes one byte at least: a count beyond what remains is a lie of the file.
        if (compteurs[i] > flux.Reste())
            RefuserLecture(TraduireCle("WinFichiChargementImpossible"));
        // Once a loading error is set, the remaining readers are still called but with `garder`
        // false. The test is made again for each table, so an error in one affects the next ones.
        Lecteurs[i](flux, compteurs[i], garder && !ErreurChargement());
    }
}

void FixerGroupesAGenerer(uint8_t valeur)
{
    TypeInfosBase& infos = InfosBase();
    // The rule is applied only on a change, and before the new value is stored. Setting the same
    // value again costs nothing.
    if (valeur != infos.GroupesAGenerer)
        AppliquerRegleGroupesAGenerer(valeur != 0);
    infos.GroupesAGenerer = valeur;
}

uint8_t GroupesAGenerer() { return InfosBase().GroupesAGenerer; }

int32_t NumeroMaxServiceGEP() { return InfosBase().NumeroMaxServiceGEP; }

// The maximum only goes up: from 120, a service numbered 80 changes nothing and 130 makes it 130.
void ReleverNumeroMaxServiceGEP(int32_t numero)
{
    TypeInfosBase& infos = InfosBase();
    if (numero > infos.NumeroMaxServiceGEP)
        infos.NumeroMaxServiceGEP = numero;
}

// Fills the hooks through which other units reach this one without including it. The lambdas read
// the names and the version when they are called, so a later change is seen without registering
// again.
void InscrireFichiersGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesEtablissements().NomLogicielGestion = ChoisirLogicielsGestion;
    CrochetsDuTransfert().Etablissements.ParametreOptionPremierEtablissement = [] {
        return int32_t(InfosBase().VersionGEP);
    };
    CrochetsDeLaListeClasses().NomLogicielGestion = [] { return NomLogicielGestion(0); };
    CrochetsDesFormationsEditables().NomLogicielEleves = [] { return NomLogicielGestion(1); };
    CrochetsDesLignesSelection().RangsMEFMatiere = RangsMEFDeMatiere;
    CrochetsDesRelationsMatiereMEF().DisciplineGEPDeMatiereGEP = DisciplineDeMatiereGEPParServices;
}

// ---- Staging tables.

TablesPrevisionGEP& TablesDePrevisionGEP()
{
    // One set for the whole program: filling and reading code share these pointers, which are
    // valid only between `CreerTablesPrevisionGEP` and `LibererTablesPrevisionGEP`.
    static TablesPrevisionGEP tables;
    return tables;
}

namespace {

// The table must be made first, since `h` receives its address there and the key parts are given
// as addresses inside the record at `h`. The parts are numbered from 1 in the order of the list:
// for AHEEnseignants the teacher comes first, then the AHE.
template <class T>
void CreerTablePrevisionGEP(T*& h, std::initializer_list<std::tuple<size_t, uint32_t, TComparaisonCle>> cle)
{
    XiCreerTable(h, 0, sizeof(T), 1);
    XiDefinirIndex(h, 1, int32_t(cle.size()), true);
    int32_t partie = 1;
    for (const auto& [decalage, largeur, comparer] : cle)
        XiDefinirCle(h, 1, partie++, reinterpret_cast<const uint8_t*>(h) + decalage, largeur, comparer);
}

template <class T>
void LibererTablePrevisionGEP(T*& h)
{
    XiDetruireTable(h);
    // The pointer is cleared so that no one goes on using the address of a destroyed table.
    h = nullptr;
}

} // namespace

void CreerTablesPrevisionGEP()
{
    // The former set goes first, so a second call starts from empty tables instead of losing the
    // addresses of the old ones.
    LibererTablesPrevisionGEP();
    TablesPrevisionGEP& t = TablesDePrevisionGEP();
    // Offset, width and comparison must describe the same field of the record; when a field
    // changes type, its line here has to follow.
    CreerTablePrevisionGEP(t.Enseignants, {{offsetof(TPrevisionEnseignantGEP, Enseignant), 4, ComparerCardinaux}});
    CreerTablePrevisionGEP(t.AHEEnseignants, {{offsetof(TPrevisionAHEEnseignantGEP, Enseignant), 4, ComparerCardinaux},
                                              {offsetof(TPrevisionAHEEnseignantGEP, AHE), 4, ComparerCardinaux}});
    CreerTablePrevisionGEP(t.Grades, {{offsetof(TPrevisionGradeGEP, CodeGrade), 4, ComparerEntiers}});
    CreerTablePrevisionGEP(t.ModalitesAffectation, {{offsetof(TPrevisionModaliteAffectationGEP, Code), 4, ComparerEntiers}});
    CreerTablePrevisionGEP(t.Echelons, {{offsetof(TPrevisionEchelonGEP, NumeroAgent), 4, ComparerEntiers}});
    CreerTablePrevisionGEP(t.Inspections, {{offsetof(TPrevisionInspectionGEP, NumeroAgent), 4, ComparerEntiers}});
    CreerTablePrevisionGEP(t.Supports, {{offsetof(TPrevisionSupportGEP, NumeroSupport), 4, ComparerEntiers}});
    CreerTablePrevisionGEP(t.Fonctions, {{offsetof(TPrevisionFonctionGEP, Code), 5, ComparerChainesCourtes}});
    CreerTablePrevisionGEP(t.ModalitesService, {{offsetof(TPrevisionModaliteServiceGEP, Code), 3, ComparerChainesCourtes}});
    CreerTablePrevisionGEP(t.ModalitesServiceAgents,
                           {{offsetof(TPrevisionModaliteServiceAgentGEP, NumeroAgent), 4, ComparerEntiers}});
}

// The list mirrors that of the creation: a table added there must be released here as well, or it
// would outlive its set.
void LibererTablesPrevisionGEP()
{
    TablesPrevisionGEP& t = TablesDePrevisionGEP();
    LibererTablePrevisionGEP(t.Enseignants);
    LibererTablePrevisionGEP(t.AHEEnseignants);
    LibererTablePrevisionGEP(t.Grades);
    LibererTablePrevisionGEP(t.ModalitesAffectation);
    LibererTablePrevisionGEP(t.Echelons);
    LibererTablePrevisionGEP(t.Inspections);
    LibererTablePrevisionGEP(t.Supports);
    LibererTablePrevisionGEP(t.Fonctions);
    LibererTablePrevisionGEP(t.ModalitesService);
    LibererTablePrevisionGEP(t.ModalitesServiceAgents);
}
