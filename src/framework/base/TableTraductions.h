#pragma once

// The translation dictionary behind the entry points of Dictionnaire.h: its table with two indexes,
// the readers of a module's texts and of resource-string maps, and the process-wide singleton.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Traces.h"
#include "framework/base/ModuleDeLangue.h"

class TEntitesHtml;
class TFragmentHtml;

struct TTraduction {
    TTraduction();
    ~TTraduction();
    TTraduction(TTraduction&&) noexcept;
    TTraduction& operator=(TTraduction&&) noexcept;

    std::string Cle; // Windows-1252
    int32_t IdRessource = 0;
    uint32_t Module = 0;
    std::unique_ptr<TChaineUnicode> ChaineUnicode;
    std::unique_ptr<TFragmentHtml> FragmentHtml;
};

// Entries by key (equal keys allowed, the first added is found) and by resource number and module
// (unique, except for the pair 0, 0 of entries that only the language module gives).
class TTableTraductions {
public:
    size_t Nombre() const { return FEntrees.size(); }
    // False (and nothing added) when the resource pair is not 0, 0 and is taken already.
    bool Ajouter(TTraduction entree);
    TTraduction* ChercherParCle(std::string_view cle);
    TTraduction* ChercherParIdRessource(int32_t idRessource, uint32_t module);
    // Ties an entry to a resource string; false when the pair is taken by another entry.
    bool FixerRessource(TTraduction& entree, int32_t idRessource, uint32_t module);

private:
    std::vector<std::unique_ptr<TTraduction>> FEntrees;
    std::vector<TTraduction*> FIndexCle; // sorted by key, stable
    bool FIndexCleAJour = true;
    std::map<std::pair<int32_t, uint32_t>, TTraduction*> FIndexRessource;
    TTraduction* FPremierSansRessource = nullptr;
};

// Reads the texts of one module file (chaine elements with a cle attribute) into the table. Reading
// stops at the first entry that lacks its key's end marker or its closing tag (the next entry's opening
// comes first); the stop is reported. A text holding the opening marker writes its quote "&quot;".
// Returns the number of entries added.
size_t LireChaines(std::string_view texte, std::string_view nomFichier, TTableTraductions& table,
                   const TJournal& journal);

// Reads one resource-string map ("#define NAME NUMBER" lines and their STRINGTABLE block). Reading
// stops at a definition whose number is not five digits; the stop is reported and false returned.
bool ChargerDRC(TTableTraductions& table, std::string_view texte, bool signaler, uint32_t module,
                const TJournal& journal);
// The text of NAME's STRINGTABLE line at or after the cursor, escapes decoded; the cursor moves past
// it. A missing line gives the empty text and leaves the cursor.
std::string LireTexteDRC(std::string_view nom, std::string_view texte, size_t& curseur);

// Resource-string maps of the modules of the process, read by every dictionary built afterwards.
void InscrireMapRessources(uint32_t module, std::string texte);

// The process-wide re-entrant lock around every access to the dictionary.
std::recursive_mutex& VerrouTraduction();

// Where the loaders report (malformed module input, blank keys): standard error until the interface
// or a test installs another journal; an empty one silences them.
struct CrochetsTraduction {
    // The program's trace file (framework/base/Traces.h), never the terminal.
    TJournal Journal = TracerDansLeFichierDuProgramme;
    VOK_PAR_DECLARATION(Journal);
};
VOK_CROCHETS(CrochetsTraduction, Journal);
CrochetsTraduction& CrochetsDeLaTraduction();
TJournal JournalTraduction();

class TDictionnaire : public TObjetInterfacable, public INotifiableChangementDeLangue {
public:
    static TDictionnaire* Acquerir();
    static void Relacher();
    static void Terminer();

    // The objects found belong to the table: use them while holding VerrouTraduction.
    TChaineUnicode* ChercherCle(std::string_view cle);
    TChaineUnicode* ChercherIdRessource(int32_t idRessource, uint32_t module);
    TFragmentHtml* ChercherFragmentHtml(std::string_view cle);

    void ChargerChaines(THandleModule module, TTableTraductions& table);
    void ChargerTousLesDRC(TTableTraductions& table);

    bool PreparerChangementDeLangue(THandleModule module) override;
    void AppliquerChangementDeLangue(THandleModule module) override;

    THandleModule ModuleCourant() const { return FModule; }

private:
    TDictionnaire();
    ~TDictionnaire() override;

    std::unique_ptr<TTableTraductions> FTable;
    std::unique_ptr<TTableTraductions> FTableEnAttente;
    THandleModule FModule = 0;
    THandleModule FModuleEnAttente = 0;
    std::unique_ptr<TEntitesHtml> FEntites;
};

// Holds the dictionary (and its lock) for a scope.
class TUtilisationDictionnaire {
public:
    TUtilisationDictionnaire() : FVerrou(VerrouTraduction()), FDictionnaire(TDictionnaire::Acquerir()) {}
    ~TUtilisationDictionnaire() { TDictionnaire::Relacher(); }
    TUtilisationDictionnaire(const TUtilisationDictionnaire&) = delete;
    TUtilisationDictionnaire& operator=(const TUtilisationDictionnaire&) = delete;
    TDictionnaire* operator->() const { return FDictionnaire; }

private:
    std::lock_guard<std::recursive_mutex> FVerrou;
    TDictionnaire* FDictionnaire;
};

// Frees the dictionary and forgets the loaded language, so that the next use starts over from the
// data folder (tests that change it).
void ReinitialiserDictionnaire();
