/*
 * Gives column imports their shared tools: field declaration, typed reading of the current line,
 * resolvers that turn a cell's text into a record number, counts with a final summary, and a
 * preview. A resolver cuts the text to the stored width, searches, creates where it may, and
 * otherwise hands back the `courant` it was given; it relies on the search or creation leaving the
 * table on the record. TImportSimulation reads the source through plain text fields, then passes
 * each line to the real import with EnSimulation set, and keeps a status and message per cell.
 */
#include "exchange/colonnes/ImportationEnColonnes.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/files/Disque.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"

// Named, not anonymous: the batches of the build join the files of a folder.
namespace importation_colonnes {

// The key as the record stores it: cut to the field's width in characters.
std::string Cle(std::string_view texte, size_t largeur)
{
    // A 20-character class name cut for a width of 16 keeps its first 16 characters. Searching
    // with the uncut text would miss the record stored from an earlier line and try to create it
    // again.
    return PremiersCaracteres(texte, largeur);
}

uint32_t Courant(const cadre::Table& table)
{
    // Meaningful just after a search or creation that succeeded, since it reports whatever record
    // the table stands on.
    return XiNumeroCourant(cadre::Handle(table));
}

// Searched, else created through the table unit; `courant` when the key is empty or the creation refused.
uint32_t TrouverOuCreer(TImportationEnColonnes& import, const cadre::Table& table, std::string_view texte,
                        size_t largeur, uint32_t courant, const char* entite,
                        const std::function<bool(std::string_view)>& chercher,
                        const std::function<bool(std::string_view)>& creer,
                        std::optional<TGenreRessource> extraite = std::nullopt)
{
    // Search and creation get the same cut key. Both must work on `table`, because the number
    // returned is read from that table's position and not from their result.
    const std::string cle = Cle(texte, largeur);
    if (cle.empty())
        return courant;
    if (chercher(cle))
        return Courant(table);
    // An empty `creer` makes this a pure search. A refused creation is not counted.
    if (!creer || !creer(cle))
        return courant;
    import.CompterCreation(TraduireCle(entite));
    // A resource made is extracted.
    if (extraite)
        ExtraireRessource(uint8_t(*extraite), Courant(table), true);
    return Courant(table);
}

// The labels of a table walked by its name index, its current record put back.
void LibellesDeTable(const cadre::Table& table, const std::function<std::string(uint32_t)>& libelle,
                     TChampEnumString& champ)
{
    void* h = cadre::Handle(table);
    if (h == nullptr)
        return;
    // The walk moves the table's current record; the guard puts it back when the function ends.
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, 3); encore; encore = XiSuivant(h, 3)) {
        const uint32_t n = XiNumeroCourant(h);
        // A record without a label is left out, as no cell text could name it. The others carry
        // their record number as the associated value, which is what Enumere later returns.
        std::string texte = libelle(n);
        if (!texte.empty())
            champ.AjouterValeur(std::move(texte), static_cast<int32_t>(n));
    }
}

template <class Champ>
Champ* Champ_(const TImportationEnColonnes& import, std::string_view nom)
{
    // Null both when no field has that name and when the field is of another class, so the readers
    // below treat the two cases alike and return their default.
    return dynamic_cast<Champ*>(import.ChampParNom(nom));
}

// A new field of the class, left empty only when it is not mandatory.
template <class Champ>
std::unique_ptr<Champ> NouveauChamp(const std::string& nom, bool obligatoire, const std::string& libelle,
                                    const std::string& titre)
{
    auto champ = std::make_unique<Champ>(nom, libelle, titre, obligatoire);
    champ->VideAutorise = !obligatoire;
    return champ;
}

// A new field of numbers, dates or durations with its default and bounds.
template <class Champ, class Valeur>
std::unique_ptr<Champ> NouveauChampBorne(const std::string& nom, bool obligatoire, Valeur defaut, Valeur min, Valeur max,
                                         const std::string& libelle, const std::string& titre)
{
    // VideAutorise is not touched here, unlike in NouveauChamp: the field keeps what its class
    // sets. The three values share one type, so swapped arguments would compile; the order is
    // default, minimum, maximum.
    auto champ = std::make_unique<Champ>(nom, libelle, titre, obligatoire);
    champ->ValeurParDefaut = defaut;
    champ->Min = min;
    champ->Max = max;
    return champ;
}

// A resource record the line made: counted under its kind and extracted.
uint32_t RessourceCreee(TImportationEnColonnes& import, TGenreRessource genre, uint32_t ressource, const char* entite)
{
    import.CompterCreation(TraduireCle(entite));
    // The number was read by the caller beforehand and is returned as it came, so the result does
    // not depend on where the extraction leaves the table.
    ExtraireRessource(uint8_t(genre), ressource, true);
    return ressource;
}

// Runs a step of the preview, a refusal becoming the cell's status and message (4 for an unforeseen error).
template <class Cellule, class Etape>
void StatutDeLEtape(Cellule& cellule, Etape&& etape)
{
    // A step that succeeds leaves the cell untouched. The status exception is handled first so
    // that its own status and message are kept; the general handler gives 4. An exception that is
    // not a std::exception goes through to the caller.
    try {
        etape();
    } catch (const EExceptionImportStatut& e) {
        cellule.Statut = e.Statut;
        cellule.Message = e.Message;
    } catch (const std::exception& e) {
        cellule.Statut = 4;
        cellule.Message = TexteException(e);
    }
}

} // namespace importation_colonnes
namespace imc = importation_colonnes;

// ---- the run

void TImportationEnColonnes::Finaliser(TCorrespondanceImport&)
{
    // Also empties the counters, so the summary can be shown once per run.
    AfficherBilan();
}

// Leaves the mapping as it was received; an import with a usual layout overrides this.
void TImportationEnColonnes::CorrespondanceParDefaut(std::unique_ptr<TCorrespondanceImport>&, TSourceImportTxt&) {}

int32_t TImportationEnColonnes::Importer(TSourceImport& source, TCorrespondanceImport& correspondance)
{
    // A mapping that is refused throws here, before the source is read, so no line is imported
    // with a missing column. Simuler catches the same exception instead, to show it on the lines.
    VerifierCorrespondance(correspondance);
    return TImport::Importer(source, correspondance);
}

// ---- declarations

TChampStdString* TImportationEnColonnes::AjouterChampTexte(const std::string& nom, bool obligatoire,
                                                          const std::string& defaut, bool supprimerEspaces,
                                                          int32_t longueurMax, const std::string& libelle,
                                                          const std::string& titre)
{
    auto champ = imc::NouveauChamp<TChampStdString>(nom, obligatoire, libelle, titre);
    champ->ValeurParDefaut = defaut;
    champ->SupprimerEspaces = supprimerEspaces;
    champ->LongueurMax = longueurMax;
    return AjouterChampDe(std::move(champ));
}

// Spaces are dropped from lists without asking the caller, unlike for text and telephone fields.
TChampStringListe* TImportationEnColonnes::AjouterChampListe(const std::string& nom, bool obligatoire,
                                                            int32_t longueurMaxElement, const std::string& libelle,
                                                            const std::string& titre)
{
    auto champ = imc::NouveauChamp<TChampStringListe>(nom, obligatoire, libelle, titre);
    champ->LongueurMaxElement = longueurMaxElement;
    champ->SupprimerEspaces = true;
    return AjouterChampDe(std::move(champ));
}

TChampStringTelephone* TImportationEnColonnes::AjouterChampTelephone(const std::string& nom, bool obligatoire,
                                                                    bool supprimerEspaces, int32_t longueurMax,
                                                                    const std::string& libelle,
                                                                    const std::string& titre)
{
    auto champ = imc::NouveauChamp<TChampStringTelephone>(nom, obligatoire, libelle, titre);
    champ->SupprimerEspaces = supprimerEspaces;
    champ->LongueurMax = longueurMax;
    return AjouterChampDe(std::move(champ));
}

TChampStringDate* TImportationEnColonnes::AjouterChampDate(const std::string& nom, bool obligatoire, double defaut,
                                                          double min, double max, const std::string& libelle,
                                                          const std::string& titre)
{
    return AjouterChampDe(imc::NouveauChampBorne<TChampStringDate>(nom, obligatoire, defaut, min, max, libelle, titre));
}

// The caller gives maximum, minimum, then default, the reverse of the helper's order. A call with
// 100, 0, 5 allows 0 to 100 and defaults to 5; all three are int32_t, so the compiler does not
// catch a swap.
TChampStringInteger* TImportationEnColonnes::AjouterChampEntier(const std::string& nom, bool obligatoire,
                                                               int32_t max, int32_t min, int32_t defaut,
                                                               const std::string& libelle, const std::string& titre)
{
    return AjouterChampDe(
        imc::NouveauChampBorne<TChampStringInteger>(nom, obligatoire, defaut, min, max, libelle, titre));
}

TChampStringBoolean* TImportationEnColonnes::AjouterChampBooleen(const std::string& nom, bool obligatoire,
                                                                bool defaut, const std::string& libelle,
                                                                const std::string& titre)
{
    auto champ = std::make_unique<TChampStringBoolean>(nom, libelle, titre, obligatoire);
    // The default goes through FixerDefaut rather than a plain assignment to ValeurParDefaut as in
    // the other declarations.
    champ->FixerDefaut(defaut);
    return AjouterChampDe(std::move(champ));
}

TChampStringDuree* TImportationEnColonnes::AjouterChampDuree(const std::string& nom, bool obligatoire,
                                                            TypeDuree defaut, TypeDuree min, TypeDuree max,
                                                            TypeDuree pas, const std::string& libelle,
                                                            const std::string& titre)
{
    auto champ = imc::NouveauChampBorne<TChampStringDuree>(nom, obligatoire, defaut, min, max, libelle, titre);
    champ->PasHoraire = pas;
    return AjouterChampDe(std::move(champ));
}

// The accepted labels are read from the table when the field is declared: a record added later is
// not among them until the field is declared again. AjouterChampNiveau works the same way.
TChampEnumString* TImportationEnColonnes::AjouterChampCivilite(const std::string& nom, bool obligatoire,
                                                              const std::string& libelle, const std::string& titre)
{
    auto champ = imc::NouveauChamp<TChampEnumString>(nom, obligatoire, libelle, titre);
    imc::LibellesDeTable(TableCivilite, LibelleCivilite, *champ);
    return AjouterChampDe(std::move(champ));
}

TChampEnumString* TImportationEnColonnes::AjouterChampNiveau(const std::string& nom, bool obligatoire,
                                                            const std::string& libelle, const std::string& titre)
{
    auto champ = imc::NouveauChamp<TChampEnumString>(nom, obligatoire, libelle, titre);
    imc::LibellesDeTable(TableNiveau, LibelleNiveau, *champ);
    return AjouterChampDe(std::move(champ));
}

// `largeurs` and `libelles` go by position, one entry per part of the cell. The discipline field
// below gives widths 8 and 15 for a code and a label joined by the separator, and SousValeur then
// reads a part by its index.
TChampStdStringMulti* TImportationEnColonnes::AjouterChampMultiple(const std::string& nom, const std::string& libelle,
                                                                  bool obligatoire,
                                                                  const std::vector<int32_t>& largeurs,
                                                                  const std::vector<std::string>& libelles,
                                                                  char separateur, const std::string& titre)
{
    auto champ = imc::NouveauChamp<TChampStdStringMulti>(nom, obligatoire, libelle, titre);
    champ->Configurer(separateur, libelles, largeurs);
    return AjouterChampDe(std::move(champ));
}

// Groups fields already declared. They are taken out of the import and handed to the composite,
// which owns them from then on, so this must be called after the members are added. A name that
// matches no field is passed over without error.
TChampImportExportComposite* TImportationEnColonnes::AjouterEnsemble(const std::string& nom,
                                                                    const std::string& libelle,
                                                                    const std::vector<std::string>& noms,
                                                                    bool avecLibelle)
{
    std::vector<std::unique_ptr<TChampImportExport>> membres;
    for (const std::string& n : noms)
        if (std::unique_ptr<TChampImportExport> champ = RetirerChamp(n))
            membres.push_back(std::move(champ));
    auto ensemble = std::make_unique<TChampImportExportComposite>(nom, std::move(membres), false);
    ensemble->Libelle = libelle;
    ensemble->AvecLibelle = avecLibelle;
    return AjouterChampDe(std::move(ensemble));
}

// Offers the discipline in two forms: one cell holding code and label, or two columns joined in a
// set. The widths 8 and 15 are those ResoudreDiscipline cuts its keys to, and must change together
// with them.
void TImportationEnColonnes::AjouterChampsDiscipline(char separateur, bool supprimerEspaces,
                                                     const std::string& nomLibelle, const std::string& ensemble)
{
    AjouterChampMultiple("DISCCL", TraduireCle("WinImportationEnColonnesDataDisciplineCodeLibelle"), false, {8, 15},
                         {TraduireCle("WinConstCodeC"), TraduireCle("WinConstLibelleC")}, separateur,
                         TraduireCle("WinImportationEnColonnesDataDisciplineCodeLibelleC"));
    AjouterChampTexte("DISCCODE", true, "", supprimerEspaces, 8,
                      TraduireCle("WinImportationEnColonnesDataDisciplineCode"),
                      TraduireCle("WinImportationEnColonnesDataDisciplineCodeC"));
    AjouterChampTexte(nomLibelle, false, "", supprimerEspaces, 15,
                      TraduireCle("WinImportationEnColonnesDataDisciplineLibelle"),
                      TraduireCle("WinImportationEnColonnesDataDisciplineLibelleC"));
    // Comes last, because it withdraws the two fields declared just above.
    AjouterEnsemble(ensemble, TraduireCle("WinConstDiscipline"), {"DISCCODE", nomLibelle}, true);
}

// ---- readers

std::string TImportationEnColonnes::TexteDe(std::string_view nom) const
{
    const TChampImportExport* champ = ChampParNom(nom);
    // A text field gives its value directly; another kind of field gives its export text. An
    // unknown name gives an empty text.
    if (const auto* texte = dynamic_cast<const TChampStdString*>(champ))
        return texte->Valeur;
    return champ != nullptr ? champ->Exporter() : std::string();
}

bool TImportationEnColonnes::Booleen(std::string_view nom) const
{
    // A missing field reads as false, which the caller cannot tell from a cell that says no;
    // EstRenseigne makes the difference where it matters. The number, date and duration readers
    // follow the same rule with zero.
    const auto* champ = imc::Champ_<TChampStringBoolean>(*this, nom);
    return champ != nullptr && champ->Booleen;
}

double TImportationEnColonnes::DateDe(std::string_view nom) const
{
    const auto* champ = imc::Champ_<TChampStringDate>(*this, nom);
    return champ != nullptr ? champ->Valeur : 0;
}

TypeDuree TImportationEnColonnes::DureeDe(std::string_view nom) const
{
    const auto* champ = imc::Champ_<TChampStringDuree>(*this, nom);
    return champ != nullptr ? champ->Valeur : TypeDuree{};
}

int32_t TImportationEnColonnes::Entier(std::string_view nom) const
{
    const auto* champ = imc::Champ_<TChampStringInteger>(*this, nom);
    return champ != nullptr ? champ->Valeur : 0;
}

int32_t TImportationEnColonnes::Enumere(std::string_view nom) const
{
    const auto* champ = imc::Champ_<TChampEnumString>(*this, nom);
    // Turns the label held by the field into its associated number, for instance the record number
    // that LibellesDeTable attached to it.
    return champ != nullptr ? champ->ValeurAssociee(champ->Valeur) : 0;
}

bool TImportationEnColonnes::EstRenseigne(std::string_view nom) const
{
    const TChampImportExport* champ = ChampParNom(nom);
    // A field that was not declared counts as not filled in.
    return champ != nullptr && !champ->EstVide();
}

std::string TImportationEnColonnes::SousValeur(std::string_view nom, int32_t index) const
{
    const auto* champ = imc::Champ_<TChampStdStringMulti>(*this, nom);
    return champ != nullptr ? champ->SousValeur(index) : std::string();
}

std::string TImportationEnColonnes::NomCompose(std::initializer_list<std::string_view> noms)
{
    std::string nom;
    for (std::string_view n : noms) {
        // The dot goes in as soon as something precedes it: "A" and "B" give "A.B", and "" then
        // "B" gives "B", but "A", "" and "B" give "A..B".
        if (!nom.empty())
            nom += '.';
        nom += n;
    }
    return nom;
}

// ---- counters and summary

void TImportationEnColonnes::CompterCreation(const std::string& entite, uint32_t n)
{
    // The entry is made on first use with zero counts. Even a count of 0 therefore makes Compteurs
    // non-empty, and TexteBilan no longer answers that there was no data.
    Compteurs[entite].Creations += n;
}

void TImportationEnColonnes::CompterModification(const std::string& entite, uint32_t n)
{
    Compteurs[entite].Modifications += n;
}

std::string TImportationEnColonnes::TexteBilan() const
{
    if (Compteurs.empty())
        return TraduireCle("FicImportAucuneDonnee");
    // The main entity may be absent when just secondary records were made; both counts then stay
    // at 0. With 3 creations and 0 modifications the creation sentence is chosen, with 0 and 2 the
    // modification one, and with 3 and 2, or 0 and 0, the sentence that gives both.
    uint32_t c = 0;
    uint32_t m = 0;
    if (const auto it = Compteurs.find(EntitePrincipale); it != Compteurs.end()) {
        c = it->second.Creations;
        m = it->second.Modifications;
    }
    std::string texte;
    if (c > 0 && m == 0)
        texte = TraduireCleFormat("FicImportFormatMessageEntitePrincipale", {c, EntitePrincipale});
    else if (c == 0 && m > 0)
        texte = TraduireCleFormat("FicImportFormatMessageEntitePrincipaleModif", {m, EntitePrincipale});
    else
        texte = TraduireCleFormat("FicImportFormatMessageEntitePrincipaleCreatModif",
                                  {c, EntitePrincipale, m, EntitePrincipale});
    // The other entities follow even when the main one counted nothing.
    if (Compteurs.size() > (Compteurs.count(EntitePrincipale) != 0 ? 1u : 0u)) {
        // Reached when an entry other than the main one exists: more than one entry if the main
        // one is present, more than none if it is not.
        texte += "\r\n" + TraduireCle("FicImportSuiteMessageFin");
        for (const auto& [entite, compteur] : Compteurs)
            if (ComparerChainesSansCasse(entite, EntitePrincipale) != 0)
                texte += "\r\n" + Format("%d %s%s", {compteur.Creations, entite, ","});
        // Each entity line was ended with a comma, so the last one is turned into the full stop
        // that closes the list.
        if (!texte.empty() && texte.back() == ',')
            texte.back() = '.';
    }
    return texte;
}

void TImportationEnColonnes::AfficherBilan()
{
    const std::string texte = TexteBilan();
    // The text is built first, since it reads the counters. They are emptied before the message is
    // shown, so the next run counts from zero.
    Compteurs.clear();
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 3);
}

// ---- resolvers

uint32_t TImportationEnColonnes::ResoudreStatut(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(*this, TableStatut, texte, 50, courant,
                               "WinImportationEnColonnesDataImportStatutProfesseur", ChercherStatutParLibelle,
                               [](std::string_view cle) { return CreerStatut(cle, 0, false); });
}

uint32_t TImportationEnColonnes::ResoudreDiscipline(std::string_view code, std::string_view libelle,
                                                    uint32_t courant)
{
    // The label is cut once here and used when the discipline is created. One that is found keeps
    // the label it has, and an empty code returns `courant` even if a label was given.
    const std::string l = imc::Cle(libelle, 15);
    return imc::TrouverOuCreer(*this, TableDiscipline, code, 8, courant, "WinImportationEnColonnesDataImportDiscipline",
                               ChercherDisciplineParNom, [&l](std::string_view cle) {
                                   // The label is only stored: the search goes by the code.
                                   if (!CreerDiscipline(cle))
                                       return false;
                                   // ModifierLibelleDiscipline takes no record number: it relies
                                   // on the discipline just created being the current one.
                                   if (!l.empty())
                                       ModifierLibelleDiscipline(l);
                                   return true;
                               });
}

uint32_t TImportationEnColonnes::ResoudreCivilite(std::string_view texte, uint32_t courant)
{
    // `courant` is made valid before the cell is looked at: 0 becomes the title without label, and
    // a number whose record no longer exists becomes 0. An unknown text falls back on that value,
    // as titles are not created from a cell.
    if (courant == 0)
        courant = CiviliteSansLibelle();
    else if (!CiviliteExiste(courant))
        courant = 0;
    const std::string cle = imc::Cle(texte, 5);
    if (!cle.empty() && ChercherCiviliteParLibelle(cle))
        return imc::Courant(TableCivilite);
    return courant;
}

uint32_t TImportationEnColonnes::ResoudreVille(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(*this, TableVille, texte, 30, courant, "WinImportationEnColonnesDataImportVille",
                               ChercherVilleParLibelle, CreerVille);
}

uint32_t TImportationEnColonnes::ResoudrePays(std::string_view texte, uint32_t courant)
{
    // The cell may hold a country's name or its nationality; the second search runs only if the
    // first fails, so a name wins over a nationality spelt alike. A country created takes the
    // cell's text for both of its first two values.
    return imc::TrouverOuCreer(
        *this, TablePays, texte, 30, courant, "WinImportationEnColonnesDataImportPays",
        [](std::string_view cle) { return ChercherPaysParNom(cle) || ChercherPaysParNationalite(cle); },
        [](std::string_view cle) { return CreerPays(cle, cle, ""); });
}

uint32_t TImportationEnColonnes::ResoudreGrade(std::string_view texte, uint32_t courant)
{
    // This resolver and the four after it differ by their table, their entity label and their two
    // routines, all with a width of 25. When one is copied, all of these must change together, or
    // the number would be read from another table.
    return imc::TrouverOuCreer(*this, TableGrade, texte, 25, courant, "WinImportationEnColonnesDataImportGrade",
                               ChercherGradeParLibelle, CreerGrade);
}

uint32_t TImportationEnColonnes::ResoudreModaliteAffectation(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(*this, TableModaliteAffectation, texte, 25, courant,
                               "WinImportationEnColonnesDataImportModaliteAffectation",
                               ChercherModaliteAffectationParLibelle, CreerModaliteAffectation);
}

uint32_t TImportationEnColonnes::ResoudreModaliteService(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(*this, TableModaliteService, texte, 25, courant,
                               "WinImportationEnColonnesDataImportModaliteService", ChercherModaliteServiceParLibelle,
                               CreerModaliteService);
}

uint32_t TImportationEnColonnes::ResoudreFonction(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(*this, TableFonctionProf, texte, 25, courant,
                               "WinImportationEnColonnesDataImportFonctionProf", ChercherFonctionProfParLibelle,
                               CreerFonctionProf);
}

uint32_t TImportationEnColonnes::ResoudreNatureSupport(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(*this, TableNatureSupport, texte, 25, courant,
                               "WinImportationEnColonnesDataImportNatureSupport", ChercherNatureSupportParLibelle,
                               CreerNatureSupport);
}

// A slash in the cell fixes the split between name and first name, at the first one found. Without
// it, the split is found by trying the teachers that exist. With `creer` false, an unknown teacher
// gives `courant`.
uint32_t TImportationEnColonnes::ResoudreProfesseur(std::string_view texte, uint32_t courant, bool creer)
{
    std::string nom;
    std::string prenom;
    bool trouve = false;
    if (const size_t barre = texte.find('/'); barre != std::string_view::npos) {
        nom = std::string(texte.substr(0, barre));
        prenom = std::string(texte.substr(barre + 1));
        trouve = ChercherProfesseurParNom(nom, prenom);
    } else {
        // The first word as the name and the rest as the first name, then the first two words, and so on.
        std::vector<std::string_view> mots;
        std::string_view reste = SansBlancsDeBord(texte);
        while (!reste.empty()) {
            const size_t espace = reste.find(' ');
            mots.push_back(reste.substr(0, espace));
            // Trimming the rest swallows repeated spaces, so no empty word is stored and the next
            // search never finds a space at position 0.
            reste = espace == std::string_view::npos ? std::string_view() : SansBlancsDeBord(reste.substr(espace));
        }
        // "A B C" is tried as "A" with "B C", then "A B" with "C", then "A B C" with no first
        // name. If none exists, the values of the last try remain, so a teacher created from it
        // has the whole cell as the name.
        for (size_t n = 1; n <= mots.size() && !trouve; ++n) {
            nom.clear();
            prenom.clear();
            // The first n words go to the name, the others to the first name. Words 0 and n each
            // start a text, so they take no space before them.
            for (size_t i = 0; i < mots.size(); ++i)
                (i < n ? nom : prenom) += std::string(i == 0 || i == n ? "" : " ") + std::string(mots[i]);
            trouve = ChercherProfesseurParNom(nom, prenom);
        }
    }
    if (trouve)
        return imc::Courant(TableProfesseur);
    // An empty name covers a blank cell, which yields no words, and a cell that begins with a
    // slash.
    if (!creer || nom.empty() || !CreerProfesseur(nom, prenom))
        return courant;
    return imc::RessourceCreee(*this, TGenreRessource::Professeur, imc::Courant(TableProfesseur),
                               "WinImportationEnColonnesDataImportProfesseur");
}

uint32_t TImportationEnColonnes::ResoudreClasse(std::string_view nom, uint32_t courant, bool creer)
{
    const std::string cle = imc::Cle(nom, 16);
    if (cle.empty())
        return courant;
    if (ChercherClasseDeNom(cle))
        return imc::Courant(TableClasse);
    if (!creer || !CreerClasse(cle))
        return courant;
    // Kept before the calendar is given, because that step reads and modifies the class table.
    const uint32_t classe = imc::Courant(TableClasse);
    DonnerPremierCalendrier(classe);
    return imc::RessourceCreee(*this, TGenreRessource::Classe, classe, "WinImportationEnColonnesDataImportClasse");
}

uint32_t TImportationEnColonnes::ResoudrePartition(std::string_view nom, uint32_t classe, uint32_t courant)
{
    std::string cle = imc::Cle(nom, 12);
    if (cle.empty())
        return courant;
    // A reserved name is not used as it is: a free name is generated once and remembered, so later
    // lines with the same reserved name meet the same partition name instead of generating a new
    // one each time.
    if (const uint8_t genre = GenreDeNomReserve(cle); genre != 0) {
        // Keyed by the base's spelling: a cell in another case takes the same generated name.
        const std::string reserve = NomReserveDePartition(genre);
        std::string genere = NomsPartitions.Valeur(reserve);
        if (genere.empty()) {
            // The class of the first line that uses the reserved name serves to find the free
            // name. The result is remembered by reserved name, not by class, and so also serves
            // lines of other classes.
            genere = NomLibreDePartition(cle, classe);
            NomsPartitions.Affecter(reserve, genere);
        }
        cle = genere;
    }
    if (ChercherPartitionDeNom(classe, cle))
        return imc::Courant(TablePartition);
    // A partition needs a real owner: a class that exists and is not the nameless one. The search
    // above needs no such test, as it creates nothing.
    if (!ClasseExiste(classe) || classe == ClasseSansNom() || !CreerPartition(cle, classe, 0))
        return courant;
    CompterCreation(TraduireCle("WinImportationEnColonnesDataImportPartition"));
    return imc::Courant(TablePartition);
}

uint32_t TImportationEnColonnes::ResoudrePartie(std::string_view nom, uint32_t classe, uint32_t partition,
                                                uint32_t courant)
{
    const std::string cle = imc::Cle(nom, 16);
    if (cle.empty())
        return courant;
    if (ChercherPartieDeClasseParNom(partition, cle))
        return imc::Courant(TablePartieDeClasse);
    // The tests go from the class to the partition to the link between them: ClasseDePartition is
    // asked only about a partition that exists. A part is thus never created in a partition of
    // another class.
    if (!ClasseExiste(classe) || classe == ClasseSansNom() || !PartitionExiste(partition) ||
        ClasseDePartition(partition) != classe || !CreerPartieDeClasse(cle, classe, partition, false))
        return courant;
    return imc::RessourceCreee(*this, TGenreRessource::PartieDeClasse, imc::Courant(TablePartieDeClasse),
                               "WinImportationEnColonnesDataImportParties");
}

uint32_t TImportationEnColonnes::ResoudreAlternance(std::string_view nom, int32_t nombreSemaines, uint32_t courant)
{
    return imc::TrouverOuCreer(
        *this, TableAlternance, nom, 3, courant, "WinImportationEnColonnesDataImportAlternances",
        [](std::string_view cle) { return ChercherAlternanceDeCode(std::string(cle)); },
        [nombreSemaines](std::string_view cle) {
            // A negative number of weeks is raised to 0 before the conversion; -1 converted
            // directly to uint32_t would become 4294967295.
            return CreerAlternance(std::string(cle), uint32_t(std::max(nombreSemaines, 0)), 1,
                                   TypeDomaineHebdomadaire{});
        });
}

uint32_t TImportationEnColonnes::ResoudreModaliteCours(std::string_view code, uint32_t courant)
{
    return imc::TrouverOuCreer(
        *this, TableModalite, code, 2, courant, "WinImportationEnColonnesDataImportModalitesCours",
        [](std::string_view cle) { return ChercherModaliteDeCode(std::string(cle)); },
        [](std::string_view cle) { return CreerModalite(0, std::string(cle), ""); });
}

uint32_t TImportationEnColonnes::ResoudrePonderation(double numerateur, double denominateur, uint32_t courant)
{
    // The search comes before the test on the denominator, which guards creation alone: an unknown
    // weighting with a denominator of 0 gives `courant`.
    if (ChercherPonderationDeValeur(numerateur, denominateur))
        return imc::Courant(TablePonderation);
    if (denominateur == 0 || !CreerPonderation(numerateur, denominateur, false))
        return courant;
    CompterCreation(TraduireCle("WinImportationEnColonnesDataImportPonderations"));
    return imc::Courant(TablePonderation);
}

uint32_t TImportationEnColonnes::ResoudreMatiere(std::string_view code, std::string_view libelle, bool parLibelle,
                                                 uint32_t courant)
{
    // Whichever of code and label is missing is derived from the other, so that a subject can be
    // searched and created with both. Nothing to go by, in either cell, gives `courant`.
    std::string c = imc::Cle(code, 6);
    std::string l = imc::Cle(libelle, 30);
    if (c.empty() && l.empty())
        return courant;
    // With code "HIST" and no label, the label becomes "HIST". With label "Histoire" and no code,
    // the code becomes "HISTOI", the first 6 characters in capitals.
    if (l.empty())
        l = c;
    if (c.empty())
        c = PremiersCaracteres(MajusculesLocales(l), 6);
    // The exact pair is tried first, so that among subjects sharing a code or a label the one
    // matching both is preferred. Only then does `parLibelle` choose which of the two is enough;
    // the subject found is not modified.
    if (ChercherMatiereParLibelleEtCode(l, c))
        return imc::Courant(TableMatiere);
    if (parLibelle ? ChercherMatiereParLibelle(l) : ChercherMatiereParCode(c))
        return imc::Courant(TableMatiere);
    if (!CreerMatiere(c, l))
        return courant;
    // Read before the extraction, which works on the current subject, so the result does not
    // depend on what that call does to the position.
    const uint32_t matiere = imc::Courant(TableMatiere);
    CompterCreation(TraduireCle("WinImportationEnColonnesDataImportMatiere"));
    ExtraireMatiereCourante(true);
    return matiere;
}

uint32_t TImportationEnColonnes::ResoudreGroupe(std::string_view nom, uint32_t courant, bool* cree)
{
    // Cleared first so that each early return reports "not created". Callers that do not need the
    // answer may pass null.
    if (cree != nullptr)
        *cree = false;
    const std::string cle = imc::Cle(nom, 16);
    if (cle.empty())
        return courant;
    if (groupes::ChercherGroupeDeNom(cle))
        return imc::Courant(groupes::TableGroupe);
    if (!groupes::CreerGroupe(cle))
        return courant;
    if (cree != nullptr)
        *cree = true;
    return imc::RessourceCreee(*this, TGenreRessource::Groupe, imc::Courant(groupes::TableGroupe),
                               "WinImportationEnColonnesDataImportGroupes");
}

uint32_t TImportationEnColonnes::ResoudreSalle(std::string_view nom, uint32_t courant)
{
    // The resource kind passed last makes TrouverOuCreer extract a room it creates; the other
    // tables resolved through it pass none.
    return imc::TrouverOuCreer(
        *this, TableSalle, nom, 15, courant, "WinImportationEnColonnesDataImportSalle",
        [](std::string_view cle) { return ChercherSalleDeNom(std::string(cle)); },
        [](std::string_view cle) { return CreerSalle(std::string(cle)); }, TGenreRessource::Salle);
}

uint32_t TImportationEnColonnes::ResoudreMEF(std::string_view code, std::string_view code2,
                                             std::string_view libelle, std::string_view libelleLong,
                                             uint32_t courant, bool* cree)
{
    if (cree != nullptr)
        *cree = false;
    const std::string c = imc::Cle(code, 6);
    const std::string c2 = imc::Cle(code2, 5);
    // One of the two codes is enough. They are searched as a pair, so a code given alone matches a
    // record whose other code fits an empty text by the search's own rule.
    if (c.empty() && c2.empty())
        return courant;
    if (ChercherMEFParCodes(c, c2))
        return imc::Courant(TableMEF);
    // Without a label, the first code as cut above stands in for it; it is empty too when only the
    // second code was given.
    const std::string l = libelle.empty() ? c : imc::Cle(libelle, 6);
    if (!CreerMEF(c, c2, l, imc::Cle(libelleLong, 40), true))
        return courant;
    if (cree != nullptr)
        *cree = true;
    CompterCreation(TraduireCle("WinImportationEnColonnesDataImportMEF"));
    return imc::Courant(TableMEF);
}

uint32_t TImportationEnColonnes::ResoudreNiveau(std::string_view texte, uint32_t courant)
{
    // Levels are looked up and never created: an unknown or empty text gives `courant`.
    const std::string cle = imc::Cle(texte, 10);
    if (!cle.empty() && ChercherNiveauParLibelle(cle))
        return imc::Courant(TableNiveau);
    return courant;
}

uint32_t TImportationEnColonnes::ResoudreLieu(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(
        *this, TableLieu, texte, 30, courant, "WinImportationEnColonnesCreationLieu",
        [](std::string_view cle) {
            // The prefix match depends on the state the failed search leaves, both XiResultat and
            // the current place, so no other table access may come between the two. A cell "Gym"
            // thus takes an existing "Gymnase" if the search stops on it, instead of creating a
            // new place.
            if (ChercherLieuParLibelle(cle))
                return true;
            // The search stopped on the next place: one whose name begins with the cell, bytes compared.
            return XiResultat == 2 && LibelleLieuCourant().starts_with(cle);
        },
        CreerLieu);
}

uint32_t TImportationEnColonnes::ResoudreRegime(std::string_view texte, uint32_t courant)
{
    return imc::TrouverOuCreer(*this, TableRegime, texte, 40, courant, "WinImportationEnColonnesRegime",
                               ChercherRegimeParLibelle, CreerRegime);
}

uint32_t TImportationEnColonnes::ResoudreFormation(std::string_view texte, uint32_t courant)
{
    // Tried first as a long label, cut to the 40 characters ResoudreMEF stores. After that the
    // cell is read as two codes written one after the other. Nothing is created here: an unknown
    // formation gives `courant`.
    const std::string libelleLong = imc::Cle(texte, 40);
    if (libelleLong.empty())
        return courant;
    if (ChercherMEFParLibelleLong(libelleLong))
        return imc::Courant(TableMEF);
    // Each position is tried as the border between the codes, and the first pair that exists wins.
    // "AB CD" is tried as "A" and "B CD", then "AB" and "CD"; trimming both sides lets the border
    // fall on the space.
    for (size_t coupe = 1; coupe < texte.size(); ++coupe) {
        const std::string_view reste = SansBlancsDeBord(texte.substr(coupe));
        // Once what follows the cut is blank, it is blank for later cuts too.
        if (reste.empty())
            break;
        // Whole characters only: a cut inside one is no cut.
        if ((static_cast<unsigned char>(texte[coupe]) & 0xC0) == 0x80)
            continue;
        if (ChercherMEFParCodes(imc::Cle(SansBlancsDeBord(texte.substr(0, coupe)), 6), imc::Cle(reste, 5)))
            return imc::Courant(TableMEF);
    }
    return courant;
}

void DonnerPremierCalendrier(uint32_t classe)
{
    const uint32_t premier = CalendrierDuRang(1);
    // Without a first calendar the class stays as it was created. The read makes the class
    // current, which the change below needs since it takes no class number.
    if (premier == 0 || !XiLireArticle(cadre::Handle(TableClasse), classe))
        return;
    ModifierCalendrierClasseCourante(premier);
    // Read again after the change, so that the table stands on the class for what follows.
    XiLireArticle(cadre::Handle(TableClasse), classe);
}

// ---- TImportSimulation

TImportSimulation::TImportSimulation(TImportationEnColonnes& import, TCorrespondanceImport& correspondanceReelle)
    : Import(import), CorrespondanceReelle(correspondanceReelle)
{
    // Import and CorrespondanceReelle are references: both objects must outlive the simulation.
    // They are bound before this body runs, and DeclarerChamps reads the real mapping.
    Declarer();
}

// Mirrors the real mapping with one optional plain text field per column, associated with the
// column of the same name. The source is thus read as raw text, and conversion is left to
// ImporterLigne, which can show the text even when the real field refuses it.
void TImportSimulation::DeclarerChamps()
{
    Correspondance.Vider();
    for (int32_t i = 0; i < CorrespondanceReelle.Nombre(); ++i) {
        const std::string& colonne = CorrespondanceReelle.Colonne(i);
        TChampImportExport* champ = AjouterChamp(std::make_unique<TChampStdString>(colonne, colonne, "", false));
        Correspondance.Associer(colonne, champ);
    }
}

int32_t TImportSimulation::Simuler(TSourceImport& source)
{
    // Sets EnSimulation for the length of the run and sets it back to false in the destructor, so
    // an exception cannot leave the real import in preview mode.
    struct Drapeau {
        bool& Valeur;
        explicit Drapeau(bool& valeur) : Valeur(valeur) { Valeur = true; }
        ~Drapeau() { Valeur = false; }
    } enSimulation(Import.EnSimulation);
    // What the previous preview left is dropped before anything can fail, so InfosCellule does not
    // mix two runs.
    IndicesColonnes.clear();
    Lignes.clear();
    NombreErreursCorrespondance = 0;
    TexteErreursCorrespondance.clear();
    try {
        Import.VerifierCorrespondance(CorrespondanceReelle);
    } catch (const ERapportErreurCorrespondance& e) {
        // At least 1, because ImporterLigne tests this count to know that the mapping was refused,
        // even if the report names no missing column.
        NombreErreursCorrespondance = std::max(e.NombreManquants, 1);
        TexteErreursCorrespondance = e.Message;
        for (const std::string& ligne : e.Lignes)
            TexteErreursCorrespondance += "\r\n" + ligne;
    }
    // The lines are read even when the mapping was refused, so that the grid shows their texts
    // along with the reason. The simulation's own mapping is used here, not the real one.
    return TImport::Importer(source, Correspondance);
}

void TImportSimulation::ImporterLigne(int32_t numeroLigne, TCorrespondanceImport&)
{
    // Filled at the first line of the run, once and for all: the position of a column's field is
    // also that of its cell, less one.
    if (IndicesColonnes.empty())
        for (int32_t i = 0; i < NombreChamps(); ++i)
            IndicesColonnes[Champ(i)->Nom] = i;
    // The real fields are reused from line to line; without this a column left unread would keep
    // the value of the line before.
    Import.ViderChamps();
    const size_t n = static_cast<size_t>(NombreChamps());
    // Cell 0 stands for the line as a whole and the column of index i takes cell i + 1, so three
    // columns make four cells.
    TInfosVisualisationLigne ligne(n + 1);
    // The cast holds because DeclarerChamps creates nothing but TChampStdString fields.
    for (size_t i = 0; i < n; ++i)
        ligne[i + 1].Texte = static_cast<const TChampStdString*>(Champ(int32_t(i)))->Valeur;
    auto& tete = ligne[0];
    if (NombreErreursCorrespondance > 0) {
        // The mapping alone makes the import impossible: the cells are not read.
        tete.Statut = 5;
        tete.Message = TexteErreursCorrespondance;
        Lignes.push_back(std::move(ligne));
        return;
    }
    std::string ignores;
    for (size_t i = 0; i < n; ++i) {
        TChampImportExport* reel = CorrespondanceReelle.ChampDeColonne(Champ(int32_t(i))->Nom);
        // A column without a real field keeps its text and a status that says nothing.
        if (reel == nullptr)
            continue;
        auto& cellule = ligne[i + 1];
        imc::StatutDeLEtape(cellule, [&] { reel->Importer(cellule.Texte, false); });
        // Status 4 in a cell condemns the line: the messages are gathered, "A" and "B" giving "A"
        // and "B" on two lines, and the line import is not attempted. Cells with another status do
        // not stop it.
        if (cellule.Statut == 4)
            ignores += (ignores.empty() ? "" : "\r\n") + cellule.Message;
    }
    if (!ignores.empty()) {
        tete.Statut = 4;
        tete.Message = ignores;
    } else {
        // Checked in a second pass, since a set spans several columns and can be judged only when
        // all of them have been read. The message goes to each column of the set that fails, in
        // place of what the cell had.
        for (size_t i = 0; i < n; ++i) {
            TChampImportExport* reel = CorrespondanceReelle.ChampDeColonne(Champ(int32_t(i))->Nom);
            std::string message;
            if (reel != nullptr && reel->Ensemble != nullptr && !reel->Ensemble->Verifier(&message)) {
                ligne[i + 1].Statut = 1;
                ligne[i + 1].Message = message;
            }
        }
        // Runs the real import's own line treatment while EnSimulation is true, so the preview
        // meets the same refusals as the run. A refusal goes to cell 0, and the preview carries on
        // with the next line.
        imc::StatutDeLEtape(tete, [&] { Import.ImporterLigne(numeroLigne, CorrespondanceReelle); });
    }
    Lignes.push_back(std::move(ligne));
}

bool TImportSimulation::InfosCellule(std::string_view colonne, int32_t ligne, std::string& message, uint8_t& statut,
                                     std::string& texte) const
{
    const auto it = IndicesColonnes.find(std::string(colonne));
    // Lines are counted from 1. An unknown column, a line outside the preview or a preview not yet
    // run gives false and leaves the three results untouched.
    if (it == IndicesColonnes.end() || ligne < 1 || size_t(ligne) > Lignes.size())
        return false;
    const TInfosVisualisationLigne& l = Lignes[size_t(ligne - 1)];
    const TypeInfosVisualisationCellule& cellule = l.at(size_t(it->second) + 1);
    texte = cellule.Texte;
    // A status on the line hides those of its cells: a refused mapping, status 5, shows on all the
    // columns. The text stays the cell's own.
    const bool deLaLigne = l[0].Statut != 0;
    statut = deLaLigne ? l[0].Statut : cellule.Statut;
    message = deLaLigne ? l[0].Message : cellule.Message;
    return true;
}
