#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/base/Exception.h"

class TStream;

// DBase files (.DBF) in the dBase III layout: a 32-byte header, 32-byte field descriptors, the two bytes
// 0x0D 0x00, fixed-length records each led by a deletion byte, and the end byte 0x1A. Texts are kept in
// the DOS page 850 in the file and in UTF-8 in memory. Main thread only.

class EDBError : public Exception {
public:
    using Exception::Exception;
};

enum TTypeChampDBase : uint8_t { tcdDate = 0, tcdLogique = 1, tcdMemo = 2, tcdCaractere = 3, tcdNumerique = 4 };

struct TChampDBase {
    // In the record, from 1: the deletion byte is at 0.
    uint16_t Position = 0;
    std::array<uint8_t, 32> Descripteur{};
    // The name of the descriptor in UTF-8, kept so that a lookup converts nothing.
    std::string Nom;

    char Type() const { return static_cast<char>(Descripteur[11]); }
    uint8_t Longueur() const { return Descripteur[16]; }
    uint8_t Decimales() const { return Descripteur[17]; }
};

struct TFichierDBase {
    // The open file, or the bytes being written; none when closed.
    std::unique_ptr<TStream> Flux;
    std::string NomFichier;
    std::array<uint8_t, 32> Entete{};
    std::vector<TChampDBase> Champs;
    std::array<uint8_t, 2> Terminateur{};
    // From 1.
    uint32_t NumeroArticle = 0;
    std::vector<uint8_t> Tampon;
    // The records the opened bytes really hold, whatever the header's count says.
    uint32_t ArticlesLisibles = 0;

    TFichierDBase();
    ~TFichierDBase();
    TFichierDBase(const TFichierDBase&) = delete;
    TFichierDBase& operator=(const TFichierDBase&) = delete;

    uint32_t NombreArticles() const;
    uint16_t LongueurEntete() const;
    uint16_t LongueurArticle() const;
};

// Module settings, shared by every file.
// Trim character and memo values when reading (date, logical and numeric values are always trimmed).
extern bool DBaseSupprimerEspaces;
// How reading errors are reported: 0 raises EDBError, 1 shows the text once, 2 says nothing.
extern uint8_t DBaseModeErreur;

// Answers true to stop.
using TRappelDBase = std::function<bool(TFichierDBase&)>;
using TEtapeDBase = std::function<void(TFichierDBase&)>;

// Reading. Opening refuses, with the message box, a file that cannot be read or whose header does not
// hold together, and answers false.
bool DBaseOuvrir(const std::string& nomFichier, TFichierDBase& fichier);
// The same without the message box: the French reason of a refusal is put in `refus`.
bool DBaseOuvrir(const std::string& nomFichier, TFichierDBase& fichier, std::string& refus);
// The same over bytes in memory; the name is the one shown in messages.
bool DBaseOuvrirOctets(std::span<const uint8_t> octets, const std::string& nomFichier, TFichierDBase& fichier);
void DBaseFermer(TFichierDBase& fichier);
// Whether the open file's bytes hold the records its header counts, no fewer and no whole one more (a last
// part shorter than a record, the end byte, is allowed); otherwise the French reason.
bool DBaseArticlesComplets(const TFichierDBase& fichier, std::string& raison);
// Reads record `numero` (from 1) into the buffer; false past the records the file holds.
bool DBaseLireArticle(TFichierDBase& fichier, uint32_t numero);
// Hands every record not marked deleted to the callback, from the first, until it answers true.
void DBaseParcourir(TFichierDBase& fichier, const TRappelDBase& rappel);
// Opens, walks and closes; false when the file could not be opened.
bool DBaseLireFichier(const std::string& nomFichier, const TRappelDBase& rappel);
// The first field of that name (case counts); none when absent.
const TChampDBase* DBaseChamp(const TFichierDBase& fichier, const std::string& nom);
void DBaseLireChaine(TFichierDBase& fichier, const std::string& nom, std::string& texte);
void DBaseLireDate(TFichierDBase& fichier, const std::string& nom, double& date);
void DBaseLireNombre(TFichierDBase& fichier, const std::string& nom, double& nombre);

// One field of a file's layout, as the tables of the writers and of their tests give it (no decimals).
struct TDescriptionChampDBase {
    const char* Nom;
    TTypeChampDBase Type;
    uint8_t Longueur;
};

// Writing.
void DBaseNouveau(const std::string& nomFichier, TFichierDBase& fichier);
uint8_t DBaseAjouterChamp(const std::string& nom, TTypeChampDBase type, uint8_t longueur, TFichierDBase& fichier,
                          uint8_t decimales = 0);
// Appends the fields of a layout in its order.
void DBaseAjouterChamps(std::span<const TDescriptionChampDBase> champs, TFichierDBase& fichier);
// Writes the whole file through the crash-safe path: the previous file is kept with the extension .BAK
// only once the new one is complete. Raises EDBError naming the file when it cannot be written.
void DBaseEcrireFichier(TFichierDBase& fichier, const TEtapeDBase& debut, const TRappelDBase& article,
                        const TEtapeDBase& fin);
// The two steps of DBaseEcrireFichier; the bytes stay in memory until DBaseEcrireFichier saves them.
void DBaseCreerFichier(TFichierDBase& fichier);
void DBaseEcrireArticles(TFichierDBase& fichier, const TEtapeDBase& debut, const TRappelDBase& article,
                         const TEtapeDBase& fin);
void DBaseEcrireChaine(TFichierDBase& fichier, const std::string& nom, const std::string& texte);
void DBaseEcrireNombre(TFichierDBase& fichier, const std::string& nom, double nombre);
void DBaseEcrireDate(TFichierDBase& fichier, const std::string& nom, double date);
// The header, the descriptors and the terminator at the stream's position.
void DBaseEcrireEntete(TStream& flux, TFichierDBase& fichier);
// Counts the record buffer and writes it at the stream's position.
void DBaseEcrireArticleFlux(TStream& flux, TFichierDBase& fichier);
// The end byte, then the header again at the stream's start.
void DBaseTerminerFlux(TStream& flux, TFichierDBase& fichier);

// Reads (ecrire false) or writes the text of a field of the current record; the field's number from 1,
// 0 when there is no such field.
int32_t DBaseValeur(TFichierDBase& fichier, const std::string& nom, bool ecrire, std::string& texte);
void DBaseSignaler(const std::string& message);
