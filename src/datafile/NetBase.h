#pragma once

#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Version.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TNetBase;
class TNoeudXML;

// The base file: a 20-byte prefix, a 276-byte header holding the version record of the writer and the
// number of directory entries, an extra block written by the base's hooks, a directory of 208-byte
// entries (one per table, in declaration order) and, after it, chained segments of fixed-size slots.
// Integers are little-endian; a slot of all 0xFF bytes is free.
constexpr uint16_t MagiqueBase = 0xBDED;
constexpr uint16_t MagiqueBaseAncienne = 0xFFFF;
constexpr uint32_t TaillePrefixeBase = 20;
constexpr uint32_t TailleEnteteBase = 276;
constexpr uint32_t TailleEntreeRepertoire = 208;
constexpr uint32_t TailleEnteteSegment = 8;
constexpr uint32_t TailleDonneesTable = 64;
constexpr uint32_t LongueurMaxNomTable = 128;
// Offsets inside a directory entry.
constexpr uint32_t PositionTailleArticleEntree = 132;
constexpr uint32_t PositionPremierSegmentEntree = 136;
constexpr uint32_t PositionDernierSegmentEntree = 140;
constexpr uint32_t PositionDonneesEntree = 144;
constexpr int32_t NombreBasesOuvertes = 40;

struct TypePrefixeBase {
    uint16_t Magique = MagiqueBase;
    uint32_t TailleEntete = TailleEnteteBase;
    uint32_t TailleBlocSupplementaire = 0;
    uint32_t TailleEntree = TailleEntreeRepertoire;
    uint32_t TailleEnteteSegment = ::TailleEnteteSegment;
};

// Number of slots of the segment written for a table of n records: always at least one free slot.
uint32_t CapaciteSegment(uint32_t nombreArticles);

// The version record of the base read last into the current slot (the program's for a slot that read
// none); table units choose their on-disk layout from it.
TypeVersion& EnteteBaseCourante();

// A write that did not transfer all its bytes; carries the system's error code.
class TExceptionWriteStream : public Exception {
public:
    explicit TExceptionWriteStream(int32_t code);
    int32_t CodeErreur;
};

// What the transfer hooks and callbacks are given.
struct TypeTransfertBases {
    int32_t Source = -1;
    int32_t Destination = -1;
    uint8_t PhaseDemandee = 0;
    uint8_t PhaseCourante = 0;
    void* Donnees = nullptr;
    uint8_t Resultat = 0;
};

// Mode given to the record callbacks.
constexpr int32_t ModeLectureArticle = 0;
constexpr int32_t ModeEcritureArticle = 1;

// Why a base file was refused: the check that failed, the byte of the file where it failed and the
// table being read (empty outside a table).
enum class CauseRefusBase : uint8_t {
    Aucune,
    Illisible,             // the file cannot be read, or is too large to be a base
    Magique,               // not a base of this format
    TailleEntete,          // header size above what the format holds
    TailleEntree,          // directory entry size below what the format holds
    EnteteTronque,         // the file ends inside its header
    BlocHorsFichier,       // the extra block runs past the end
    BlocRefuse,            // the extra block's reader refused it
    RepertoireHorsFichier, // the directory's entries run past the end
    NomTable,              // a table name longer than allowed
    EntreeEnDouble,        // a second entry for one table
    TableRefusee,          // the table's own check refused it
    TailleArticle,         // record size differs from the declared one
    SegmentHorsFichier,    // a segment starts past the end
    SegmentDansRepertoire, // a segment starts before the end of the directory
    LongueurSegment,       // a segment's length below its header or past the end
    SegmentIncomplet,      // a segment's data are not whole records
    SegmentsChevauches,    // a segment overlaps one already read
    ChaineEnBoucle,        // a chain of segments comes back to one already read
    ChampIncorrect,        // a record holds in a field what no record may (its table's reader named it)
};
struct RefusBase {
    CauseRefusBase Cause = CauseRefusBase::Aucune;
    uint64_t Position = 0;
    std::string Table;
    std::string Detail; // what a block reader adds, in French
    explicit operator bool() const { return Cause != CauseRefusBase::Aucune; }
};
// What the user is told of a refused base file, in French.
std::string TexteRefusBase(const RefusBase& refus, std::string_view fichier);

// One declared table of a base, filled with the callbacks of the unit that keeps the table. Every
// callback is optional.
class TNetXi : public TObject {
public:
    explicit TNetXi(TNetBase* base);
    ~TNetXi() override;
    TNetXi(const TNetXi&) = delete;
    TNetXi& operator=(const TNetXi&) = delete;

    std::string Nom;
    uint32_t TailleArticle = 0; // on disk
    TNetBase* Base;
    void* Tampon = nullptr; // the unit's buffer of one on-disk record (TailleArticle bytes)
    // The unit's handle variable for the base, reached through these two.
    std::function<void*()> LireHandle;
    std::function<void(void*)> FixerHandle;
    void* Copie = nullptr; // snapshot handle
    // The table's own data (its counters, as the directory holds them) when the snapshot was taken.
    std::vector<uint8_t> DonneesCopie;
    TListeCardinaux PositionsLibres{};
    uint8_t Phases = 0b1010; // transfer phases 0 to 3 as bits; {1, 3} at creation
    int32_t Repertoire = 0;  // 1-based entry in the file read last, 0 when absent from it
    uint32_t TailleDeclaree = 0;

    std::function<void(TNetXi&)> SurCreer;
    std::function<void(TNetXi&)> SurAvantDetruire;
    std::function<void(TNetXi&)> SurDefauts;
    std::function<bool(const uint8_t* donnees)> SurLireDonnees; // 64 bytes; false skips the table
    std::function<void(uint8_t* donnees)> SurEcrireDonnees;     // 64 zero bytes to fill
    std::function<bool(void* tampon, void* handle, uint32_t position, int32_t mode)> SurLireArticle;
    // Set by a read that refuses the record for that field: the whole reading is refused, naming it.
    std::string ChampRefuse;
    std::function<void(void* tampon, void* handle, uint32_t position, int32_t mode)> SurApresLectureArticle;
    // Encodes the current record into the zero-filled buffer. True when the work record was changed
    // (the slot's position stored in it), so that it is written back.
    std::function<bool(void* handle, void* tampon, uint32_t position, int32_t mode)> SurEcrireArticle;
    // True for a current record that is left out of the file (no slot is written for it).
    std::function<bool(void* handle)> SurOmettreArticle;
    std::function<bool(TNetXi&, int32_t)> SurAvantLecture;
    std::function<bool(TNetXi&)> SurApresLecture;
    std::function<bool(TNetXi&, bool, bool)> SurVerifier;
    std::function<void(TNetXi&)> SurDupliquer;
    std::function<void(TNetXi&)> SurLibererCopie;
    std::function<void(TNetXi&, bool)> SurRestaurer;
    std::function<bool(TNetXi& source, TNetXi& destination, TypeTransfertBases&)> SurAvantTransfert;
    std::function<bool(TNetXi& source, TNetXi& destination, TypeTransfertBases&)> SurTransfert;
    std::function<bool(TNetXi& source, TNetXi& destination, TypeTransfertBases&)> SurApresTransfert;
    std::function<bool(uint32_t position)> SurLocaliser;

    void* Handle() const { return LireHandle ? LireHandle() : nullptr; }
    void AffecterHandle(void* h)
    {
        if (FixerHandle)
            FixerHandle(h);
    }
    bool ParticipeAPhase(uint8_t phase) const { return phase < 8 && (Phases >> phase) & 1; }
    // The buffer records go through: the unit's, else one of our own.
    uint8_t* TamponES();

private:
    std::vector<uint8_t> FTamponInterne;
};

// One open base and its declared tables.
class TNetBase : public TObject {
public:
    explicit TNetBase(std::string_view extension = ".VOK");
    ~TNetBase() override;
    TNetBase(const TNetBase&) = delete;
    TNetBase& operator=(const TNetBase&) = delete;

    std::string NomFichier;
    std::string Extension; // lower case, with its dot

    // Hooks of the base; each optional.
    std::function<void(uint8_t* entete)> SurEntete; // the 276 zero bytes of the header to fill
    std::function<void()> SurApresCreation;
    std::function<void()> SurAvantDestruction;
    std::function<void()> SurAvantDefauts;
    std::function<void()> SurAvantEmpiler;
    std::function<void()> SurApresDepiler;
    std::function<bool()> SurAvantChargement;
    std::function<bool()> SurApresChargement;
    std::function<void()> SurAvantDupliquer;
    std::function<void()> SurApresDupliquer;
    std::function<void()> SurAvantLiberer;
    std::function<void()> SurApresLiberer;
    std::function<void(bool)> SurAvantRestaurer;
    std::function<void(bool)> SurApresRestaurer;
    std::function<bool(bool, bool)> SurAvantVerifier;
    std::function<bool(bool, bool)> SurApresVerifier;
    std::function<bool(TNetBase* source, TNetBase* destination, TypeTransfertBases&)> SurDebutPhase;
    std::function<bool(TNetBase* source, TNetBase* destination, TypeTransfertBases&)> SurFinPhase;
    // The extra block: read from exactly its stored bytes; written by appending to the block.
    std::function<bool(std::span<const uint8_t> bloc)> SurLireBloc;
    std::function<bool(std::vector<uint8_t>& bloc, int64_t limite)> SurEcrireBloc;

    TypePrefixeBase Prefixe; // of the file read or written last
    RefusBase Refus;         // why the last reading failed
    bool CopiesExistent = false;
    std::bitset<256> TablesEnEchec; // bit 0: the before-check hook; bit i: table i

    // Declares a table (or takes back the one of that name, any case) and answers its descriptor.
    TNetXi* DeclarerTable(void* tampon, std::function<void*()> lireHandle, std::function<void(void*)> fixerHandle,
                          uint32_t tailleArticle, std::string_view nom);
    template <class T>
    TNetXi* DeclarerTable(void* tampon, T*& handle, uint32_t tailleArticle, std::string_view nom)
    {
        T** adresse = &handle;
        return DeclarerTable(
            tampon, [adresse] { return static_cast<void*>(*adresse); },
            [adresse](void* h) { *adresse = static_cast<T*>(h); }, tailleArticle, nom);
    }
    TNetXi* ChercherTable(std::string_view nom) const;
    TNetXi* Table(int32_t i) const; // 1-based; nil outside
    int32_t NombreTables() const { return static_cast<int32_t>(FTables.size()); }

    bool Charger(const std::string& nomFichier);
    bool LireEntete(const std::string& nomFichier);
    bool Enregistrer(const std::string& nomFichier, bool copie);

    void CreerTables();
    void DetruireTables();
    void InitialiserTables();
    void EmpilerTables();
    void DepilerTables();
    void DupliquerTables();
    void LibererCopies();
    void RestaurerTables(bool garder);
    bool VerifierTables(bool drapeau1, bool drapeau2);
    // Copies the tables of the source into this base: phase 0 always, then the phase asked.
    bool Fusionner(TNetBase* source, uint8_t phase, void* donnees);
    void CompterArticles(std::vector<std::pair<std::string, uint32_t>>& comptes) const;
    void EcrireResumeXML(TNoeudXML noeud, std::string_view identifiant) const;

    // The bytes of the whole file as the saver writes it (the records' positions are given to the
    // write callbacks). Exposed for the saver and for tests.
    std::vector<uint8_t> ConstruireImage(bool avecSegments);

    // Reads the bytes of a whole file into the declared tables (what Charger does once the file is
    // read); false on any refusal, whose reason is left in Refus.
    bool ChargerOctets(std::span<const uint8_t> octets, bool entetesSeulement = false);
    // Reads the whole file and checks it as the loading would, without touching this base: its tables only
    // give the entries to read and their record size. False with the reason in `refus`.
    bool ControlerFichier(const std::string& nomFichier, RefusBase& refus);

private:
    enum class ParcoursBase : uint8_t { Entetes, Chargement, Controle };
    bool Parcourir(std::span<const uint8_t> octets, ParcoursBase parcours, RefusBase& refus);

    std::vector<std::unique_ptr<TNetXi>> FTables;
};

// The file kinds of TypeDeFichierBase.
namespace GenreFichierBase {
constexpr int32_t Inaccessible = 0;
constexpr int32_t Ancien = 1;
constexpr int32_t Courant = 2;
constexpr int32_t Invalide = 3;
constexpr int32_t Absent = 4;
} // namespace GenreFichierBase

int32_t TypeDeFichierBase(const std::string& nomFichier, TypeVersion* version = nullptr);
// The version record of a current-format file; false when unreadable or not of that format.
bool LireEnteteFichier(const std::string& nomFichier, TypeVersion& version, std::string_view extension = ".vok",
                       RefusBase* refus = nullptr);

// The companions of a save.
std::string NomFichierTemporaireBase(const std::string& nomFichier, std::string_view extension);
std::string NomFichierSauvegardeBase(const std::string& nomFichier);

// The open bases, one slot per base number; freed at exit.
std::array<std::unique_ptr<TNetBase>, NombreBasesOuvertes>& BasesOuvertes();
void LibererBasesOuvertes();
int32_t NumeroDeBase(const TNetBase* base);
TNetBase* BaseCourante();

// The 147 table names in the order of every written directory.
const std::vector<std::string_view>& OrdreDesTables();
// A table's translation context between bases: its 1-based rank in that order, 0 for an unknown name.
uint32_t ContexteTable(std::string_view nom);
// A table unit registers the routine that declares its table(s) with a base, under its table name,
// which must be one of OrdreDesTables. Tables whose unit registered nothing are not declared.
using TDeclarationTable = std::function<void(TNetBase&)>;
void InscrireDeclarationTable(std::string_view nom, TDeclarationTable declarer);
void DesinscrireDeclarationTable(std::string_view nom);
// The routine registered under a table name, empty when none.
TDeclarationTable DeclarationTableInscrite(std::string_view nom);
// The registry itself, by lower-case table name, for a test that declares its own tables for a while
// (TInstallationCrochet).
using TDeclarationsTables = std::map<std::string, TDeclarationTable>;
TDeclarationsTables& DeclarationsDesTables();

// What the kernel asks of the base's parameters record, which is kept above it with the settings.
// Unset, a base has no parameters block and no consultation password.
struct CrochetsParametresBase {
    // The parameters block of the current base: appended to the file within the limit, read back from
    // exactly its stored bytes; false when it does not fit or cannot be read, with the reason in
    // `detail` when it has one to give.
    std::function<bool(std::vector<uint8_t>& bloc, int64_t limite)> EcrireBloc;
    std::function<bool(std::span<const uint8_t> bloc, const TypeVersion& version, std::string& detail)> LireBloc;
    // A base just created takes the program's version and its default comment.
    std::function<void(const TypeVersion& version, const std::string& commentaire)> NouvelleBase;
    // Whether the current base asks a consultation password, and the mode (1 or 2) that a typed text
    // opens; 0 when it opens none.
    std::function<bool()> MotDePasseConsultationDemande;
    std::function<int32_t(const std::string& texte)> ModeConsultationDuMotDePasse;
};
VOK_CROCHETS(CrochetsParametresBase, EcrireBloc, LireBloc, NouvelleBase, MotDePasseConsultationDemande,
             ModeConsultationDuMotDePasse);
CrochetsParametresBase& CrochetsDesParametresBase();

// Steps of later subsystems around the current base, registered when they are built and run in the
// order of registration. None is stubbed: an empty list does nothing.
struct CrochetsBase {
    std::vector<std::function<void()>> ApresCreation;
    std::vector<std::function<void()>> AvantDestruction;
    std::vector<std::function<bool()>> ApresChargement;
    std::vector<std::function<void()>> AvantDupliquer;
    std::vector<std::function<void()>> ApresDupliquer;
    std::vector<std::function<void()>> AvantLiberer;
    std::vector<std::function<void()>> ApresLiberer;
    std::vector<std::function<void(bool)>> AvantRestaurer;
    std::vector<std::function<void(bool)>> ApresRestaurer;
    std::vector<std::function<bool(TNetBase*, TNetBase*, TypeTransfertBases&)>> DebutPhase;
    std::vector<std::function<bool(TNetBase*, TNetBase*, TypeTransfertBases&)>> FinPhase;
    // Told when a table's records read and added differ.
    std::function<void(TNetBase&, TNetXi&, uint32_t lus, uint32_t ajoutes)> RapportChargement;
    VOK_PAR_MOMENTS(RapportChargement, "shell/FicTestsAffichage", "le banc d'essai des affichages (erreurs de lecture)");
};
VOK_CROCHETS(CrochetsBase, ApresCreation, AvantDestruction, ApresChargement, AvantDupliquer, ApresDupliquer,
             AvantLiberer, ApresLiberer, AvantRestaurer, ApresRestaurer, DebutPhase, FinPhase, RapportChargement);
CrochetsBase& CrochetsDeLaBase();

// Over the current base.
TNetBase* CreerBaseCourante();
void DeclarerToutesLesTables();
void DetruireToutesLesTables();
void RecreerToutesLesTables();
void InitialiserToutesLesTables();
void EmpilerToutesLesTables();
void DepilerToutesLesTables();
// Saves the current base under the current base name: the header gets the program's version and every
// table is declared again in the current layout first.
bool EnregistrerBaseCourante();
// Saves the current base's tables, through a snapshot, to the current base name, declared again as for
// EnregistrerBaseCourante; the base object keeps its own name.
bool EnregistrerCopieBaseCourante();

// A trial on the current base: the current record of every table kept and every table copied at the start
// (DupliquerTables); at the end, on an exception too, every table put back from its copy (RestaurerTables)
// and the current records made current again, so that nothing done in between stays. The base holds one copy
// at a time: a trial while a copy is held (another trial, a transfer) is refused and does nothing.
class TEssaiBase {
public:
    TEssaiBase();
    ~TEssaiBase();
    TEssaiBase(const TEssaiBase&) = delete;
    TEssaiBase& operator=(const TEssaiBase&) = delete;
    // False when the trial was refused: what follows would stay in the base.
    bool Actif() const { return FBase != nullptr; }
    // What the trial did is kept: the copies are freed and the current records made current again.
    void Valider();

private:
    TNetBase* FBase = nullptr;
};

class ToutesLesTablesGuard {
public:
    ToutesLesTablesGuard() { EmpilerToutesLesTables(); }
    ~ToutesLesTablesGuard() { DepilerToutesLesTables(); }
    ToutesLesTablesGuard(const ToutesLesTablesGuard&) = delete;
    ToutesLesTablesGuard& operator=(const ToutesLesTablesGuard&) = delete;
};
