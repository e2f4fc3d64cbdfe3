/*
 * Moves rows between a source and a list of named fields, for import and for export, where a field
 * may be a set that holds further fields. A correspondance links columns to fields by raw pointer,
 * while the import or export object owns the fields, so the links are good only while those fields
 * live. An import checks the links, then for each row empties the fields, lets the source fill
 * them, empties the incomplete sets and hands the row on. An export walks its own rows and lets
 * the source write the linked fields in order. Failures of type EExceptionImportExport on a row
 * are gathered and thrown as one report at the end; other exceptions end the run at once.
 */
#include "exchange/ImportExport.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/files/Disque.h"
#include "framework/base/Format.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/files/Proprietes.h"

namespace {

bool MemeNom(std::string_view a, std::string_view b)
{
    return ComparerChainesSansCasse(std::string(a), std::string(b)) == 0;
}

TChampImportExportComposite* CommeComposite(TChampImportExport* champ)
{
    return dynamic_cast<TChampImportExportComposite*>(champ);
}

// Cuts at each point and keeps empty parts: "a.b" gives "a" and "b", "a." gives "a" and "", and an
// empty text gives one empty part. The result therefore has at least one element, which lets
// ChampParNom call front() without a test.
std::vector<std::string> Decouper(std::string_view chemin)
{
    std::vector<std::string> parties;
    size_t debut = 0;
    for (;;) {
        const size_t point = chemin.find('.', debut);
        parties.emplace_back(chemin.substr(debut, point == std::string_view::npos ? chemin.npos : point - debut));
        if (point == std::string_view::npos)
            return parties;
        debut = point + 1;
    }
}

// Every field back to its default, a set with all its members.
void ViderListeDeChamps(const std::vector<std::unique_ptr<TChampImportExport>>& champs)
{
    for (const auto& champ : champs) {
        if (TChampImportExportComposite* composite = CommeComposite(champ.get()))
            composite->ViderTout();
        else
            champ->Vider();
    }
}

// The end of a run: `Terminer` is called once, on the ordinary path where its own failure reaches the caller,
// and on every other path too, where the failure that ends the run is the one that goes on.
class TerminaisonAssuree {
public:
    explicit TerminaisonAssuree(std::function<void()> terminer) : FTerminer(std::move(terminer)) {}
    ~TerminaisonAssuree()
    {
        // Runs also while another exception is unwinding the stack, where a second one leaving the
        // destructor would end the program; hence the catch that drops everything.
        if (FTerminer) {
            try {
                FTerminer();
            } catch (...) {
            }
        }
    }
    TerminaisonAssuree(const TerminaisonAssuree&) = delete;
    TerminaisonAssuree& operator=(const TerminaisonAssuree&) = delete;

    // The member is emptied before the call, so if the function throws, the destructor finds
    // nothing left and does not call it a second time. To be called once at most: an empty
    // std::function throws when invoked.
    void Maintenant() { std::exchange(FTerminer, nullptr)(); }

private:
    std::function<void()> FTerminer;
};

} // namespace

// ---- TChampImportExport

TChampImportExport::TChampImportExport(std::string nom, std::string libelle, std::string titre, bool obligatoire)
    : Nom(std::move(nom)), Titre(titre.empty() ? libelle : std::move(titre)), Libelle(std::move(libelle)),
      Obligatoire(obligatoire)
{
}

// A simple field counts itself as missing in `manquants` when no column is linked to it. The
// counter is added to, not reset, so one counter can serve a whole walk.
bool TChampImportExport::EstAssocie(const TCorrespondanceImport& correspondance, int32_t* manquants,
                                    std::vector<std::string>*) const
{
    if (correspondance.ContientChamp(this))
        return true;
    if (manquants != nullptr)
        ++*manquants;
    return false;
}

void TChampImportExport::Decrire(std::vector<std::string>& lignes) const
{
    // Lines go in at the front and the parent set is asked afterwards, so the text of the
    // outermost set ends up first and that of the field nearest to what the caller had already put
    // in.
    lignes.insert(lignes.begin(), Description.begin(), Description.end());
    if (Ensemble != nullptr)
        Ensemble->Decrire(lignes);
}

bool TChampImportExport::EstManquant(const TCorrespondanceImport& correspondance) const
{
    // A mandatory field inside a set is missed only once the set is in use, that is when at least
    // one of its direct members is linked. With none linked, the set is simply left out and its
    // mandatory members are not asked for.
    return Obligatoire && !correspondance.ContientChamp(this)
        && (Ensemble == nullptr || Ensemble->UnSousChampAssocie(correspondance));
}

std::string TChampImportExport::NomComplet() const
{
    // Climbs the parents and puts each name in front: a field "c" in set "b" of set "a" gives
    // "a.b.c", the path that ChampParNom can follow back down.
    std::string nom = Nom;
    for (const TChampImportExportComposite* e = Ensemble; e != nullptr; e = e->Ensemble)
        nom = e->Nom + "." + nom;
    return nom;
}

bool TChampImportExport::VerifierEnsemble(std::string* message) const
{
    return Ensemble == nullptr || Ensemble->Verifier(message);
}

bool TChampImportExport::EstObligatoireEffectif() const
{
    // Every level must be mandatory: a mandatory field within an optional set answers false.
    return Obligatoire && (Ensemble == nullptr || Ensemble->EstObligatoireEffectif());
}

// ---- TChampImportExportComposite

TChampImportExportComposite::TChampImportExportComposite(std::string nom,
                                                         std::vector<std::unique_ptr<TChampImportExport>> sousChamps,
                                                         bool obligatoire)
    : TChampImportExport(std::move(nom), {}, {}, obligatoire), SousChamps(std::move(sousChamps))
{
    // Each member keeps a raw pointer to its set, used to climb for names, descriptions and
    // checks. The set must therefore stay at the same address for as long as its members live.
    for (const auto& champ : SousChamps)
        champ->Ensemble = this;
}

bool TChampImportExportComposite::EstAssocie(const TCorrespondanceImport& correspondance, int32_t* manquants,
                                             std::vector<std::string>* erreurs) const
{
    // A column linked to the set itself is enough, and its members are then not examined.
    if (correspondance.ContientChamp(this))
        return true;
    bool associe = true;
    for (const auto& champ : SousChamps) {
        // The order of the test matters: EstAssocie adds to `manquants`, and optional members must
        // not reach it. The loop goes on after a failure so that every missing mandatory member
        // gets its line, not just the first.
        if (!champ->Obligatoire || champ->EstAssocie(correspondance, manquants, erreurs))
            continue;
        associe = false;
        if (erreurs != nullptr)
            erreurs->push_back(Format(
                "L'utilisation de l'ensemble de champs \"%s\" exige de spécifier le champ obligatoire \"%s\".",
                {Libelle, champ->Libelle}));
    }
    return associe;
}

void TChampImportExportComposite::Decrire(std::vector<std::string>& lignes) const
{
    // The label goes in before the base method adds the description, so it ends up below the set's
    // own description and above the lines of its members.
    if (AvecLibelle)
        lignes.insert(lignes.begin(), Libelle);
    TChampImportExport::Decrire(lignes);
}

TChampImportExport* TChampImportExportComposite::SousChampDuChemin(const std::vector<std::string>& noms) const
{
    const TChampImportExportComposite* ensemble = this;
    TChampImportExport* trouve = nullptr;
    for (size_t i = 0; i < noms.size(); ++i) {
        if (ensemble == nullptr)
            return nullptr;
        trouve = nullptr;
        for (const auto& champ : ensemble->SousChamps)
            if (MemeNom(champ->Nom, noms[i])) {
                trouve = champ.get();
                break;
            }
        if (trouve == nullptr)
            return nullptr;
        // Becomes null when the field found is not a set. That is fine on the last name, but a
        // further name then makes the next turn answer null, since a simple field has nothing
        // below it.
        ensemble = CommeComposite(trouve);
    }
    return trouve;
}

bool TChampImportExportComposite::UnSousChampAssocie(const TCorrespondanceImport& correspondance) const
{
    // Looks at direct members only; a link to a field deeper in a nested set does not count here.
    return std::any_of(SousChamps.begin(), SousChamps.end(),
                       [&](const auto& champ) { return correspondance.ContientChamp(champ.get()); });
}

void TChampImportExportComposite::ViderTout()
{
    ViderListeDeChamps(SousChamps);
}

bool TChampImportExportComposite::Verifier(std::string* message) const
{
    std::vector<std::string> vides;
    for (const auto& champ : SousChamps) {
        if (!champ->Obligatoire || !champ->EstVide())
            continue;
        // Without a message to fill, the first empty mandatory member settles the answer. With
        // one, the loop goes on to name them all. The message is left untouched when the set is
        // complete.
        if (message == nullptr)
            return false;
        vides.push_back(champ->Libelle);
    }
    if (vides.empty())
        return true;
    if (vides.size() == 1) {
        *message = Format("L'ensemble de champs \"%s\" ne sera pas importé car le champ obligatoire \"%s\" est vide.",
                          {Libelle, vides.front()});
    } else {
        std::string liste;
        for (const std::string& libelle : vides)
            liste += (liste.empty() ? "\"" : ", \"") + libelle + "\"";
        *message = Format("L'ensemble de champs \"%s\" ne sera pas importé car les champs obligatoires %s sont vides.",
                          {Libelle, liste});
    }
    return false;
}

void TChampImportExportComposite::ViderSiIncomplet()
{
    // An incomplete set loses all its values, optional ones included, so that no half-filled set
    // reaches the row's import. The outer set is tested first: once emptied with all its members,
    // there is no reason to go down into the nested ones.
    if (!Verifier(nullptr)) {
        ViderTout();
        return;
    }
    for (const auto& champ : SousChamps)
        if (TChampImportExportComposite* composite = CommeComposite(champ.get()))
            composite->ViderSiIncomplet();
}

// ---- TOutilManipulationChamps

TChampImportExport* TOutilManipulationChamps::ChampParNom(const std::vector<std::unique_ptr<TChampImportExport>>& champs,
                                                          std::string_view nom)
{
    // The path is split before any comparison, so the first part picks a field of the list and the
    // remaining parts are looked up inside it. Names compare without regard to case, and the first
    // match wins. A path that goes on below a simple field answers null.
    std::vector<std::string> parties = Decouper(nom);
    TChampImportExport* premier = nullptr;
    for (const auto& champ : champs)
        if (MemeNom(champ->Nom, parties.front())) {
            premier = champ.get();
            break;
        }
    if (premier == nullptr || parties.size() == 1)
        return premier;
    const TChampImportExportComposite* composite = CommeComposite(premier);
    if (composite == nullptr)
        return nullptr;
    parties.erase(parties.begin());
    return composite->SousChampDuChemin(parties);
}

// ---- TCorrespondanceImport

size_t TCorrespondanceImport::Rechercher(std::string_view colonne, bool& trouve) const
{
    const std::string cle(colonne);
    // Binary search, which relies on the entries being sorted by column without regard to case.
    // When the column is absent, the index returned is where it has to be inserted to keep that
    // order; it may equal the number of entries.
    auto it = std::lower_bound(FEntrees.begin(), FEntrees.end(), cle, [](const Entree& e, const std::string& c) {
        return ComparerChainesSansCasse(e.Colonne, c) < 0;
    });
    trouve = it != FEntrees.end() && ComparerChainesSansCasse(it->Colonne, cle) == 0;
    return static_cast<size_t>(it - FEntrees.begin());
}

void TCorrespondanceImport::Associer(std::string_view colonne, TChampImportExport* champ)
{
    // A field belongs to one column at most, so its former column lets go of it first but keeps
    // its entry. Linking a field to "A" and then to "B" leaves "A" present with no field. A null
    // field skips this step and just unlinks the given column.
    if (champ != nullptr)
        for (Entree& e : FEntrees)
            if (e.Champ == champ)
                e.Champ = nullptr;
    bool trouve = false;
    const size_t i = Rechercher(colonne, trouve);
    if (trouve)
        FEntrees[i].Champ = champ;
    else
        FEntrees.insert(FEntrees.begin() + static_cast<std::ptrdiff_t>(i), Entree{std::string(colonne), champ});
}

TChampImportExport* TCorrespondanceImport::ChampDeColonne(std::string_view colonne) const
{
    bool trouve = false;
    const size_t i = Rechercher(colonne, trouve);
    return trouve ? FEntrees[i].Champ : nullptr;
}

std::string TCorrespondanceImport::ColonneDuChamp(const TChampImportExport* champ) const
{
    for (const Entree& e : FEntrees)
        if (champ != nullptr && e.Champ == champ)
            return e.Colonne;
    return {};
}

bool TCorrespondanceImport::ContientChamp(const TChampImportExport* champ) const
{
    return champ != nullptr
        && std::any_of(FEntrees.begin(), FEntrees.end(), [champ](const Entree& e) { return e.Champ == champ; });
}

TChampImportExport* TCorrespondanceImport::Champ(int32_t index) const
{
    if (index < 0 || index >= Nombre())
        return nullptr;
    return FEntrees[static_cast<size_t>(index)].Champ;
}

bool TCorrespondanceImport::ImporterValeur(std::string_view colonne, std::string_view texte)
{
    // An unknown column and a column without a field are treated alike: the value is ignored and
    // the answer is false. A conversion failure is turned into an EExceptionImportExport that
    // names the column, the type that TImport::Importer records for the row before going on.
    TChampImportExport* champ = ChampDeColonne(colonne);
    if (champ == nullptr)
        return false;
    try {
        champ->Importer(texte, Corriger);
    } catch (const std::exception& e) {
        throw EExceptionImportExport(Format("Champ %s importé incorrect : %s", {colonne, TexteException(e)}));
    }
    return true;
}

void TCorrespondanceImport::EnregistrerDansProprietes(TProprietes& proprietes) const
{
    proprietes.Vider();
    // The full path is saved rather than the bare name, so that two members of the same name in
    // different sets stay distinct when CorrespondanceDeProprietes reads them back. Columns
    // without a field are not saved.
    for (const Entree& e : FEntrees)
        if (e.Champ != nullptr)
            proprietes.Ajouter(e.Colonne, ValeurChaine(e.Champ->NomComplet()));
}

bool TCorrespondanceImportIterator::Suivant()
{
    // Moves on before testing, and passes over the columns that have no field, so the index it
    // stops on has one.
    while (++FIndex < FCorrespondance.Nombre())
        if (FCorrespondance.Champ(FIndex) != nullptr)
            return true;
    return false;
}

// ---- TCorrespondanceExport

void TCorrespondanceExport::Ajouter(TChampImportExport* champ)
{
    // A field appears once; adding it again moves it to the end. With A, B, C in place, adding A
    // gives B, C, A. Null follows the same rule, with an empty name.
    std::erase_if(FEntrees, [champ](const Entree& e) { return e.Champ == champ; });
    FEntrees.push_back(Entree{champ != nullptr ? champ->Nom : std::string(), champ});
}

void TCorrespondanceExport::Valeur(int32_t index, std::string& nom, std::string& texte) const
{
    // An index out of range, negative ones included since the cast makes them huge, raises
    // std::out_of_range and not the import/export exception. The name is set before the value is
    // computed, so the caller has it even when the export of the field fails.
    const Entree& e = FEntrees.at(static_cast<size_t>(index));
    nom = e.Nom;
    if (e.Champ == nullptr)
        throw EExceptionImportExport(Format("Export : champ exporté %s non renseigné", {e.Nom}));
    try {
        texte = e.Champ->Exporter();
    } catch (const std::exception& erreur) {
        throw EExceptionImportExport(Format("Champ %s exporté incorrect : %s", {e.Nom, TexteException(erreur)}));
    }
}

void TCorrespondanceExport::EnregistrerDansProprietes(TProprietes& proprietes) const
{
    proprietes.Vider();
    // Stores the rank under the field's name, counting from 0; TExport::CorrespondanceDeProprietes
    // rebuilds the order from these ranks.
    for (size_t i = 0; i < FEntrees.size(); ++i)
        proprietes.Ajouter(FEntrees[i].Nom, ValeurEntier(static_cast<int32_t>(i)));
}

// ---- values between separators

std::string LireValeurCitee(std::string_view texte, size_t& i, bool* fermee)
{
    std::string valeur;
    const size_t n = texte.size();
    if (fermee != nullptr)
        *fermee = false;
    // Steps over the opening quote, on which the caller must have placed `i`. For the text "a""b"
    // with its outer quotes, the value is a"b and `i` goes from 0 to 6, just past the closing
    // quote. If no closing quote comes, the rest of the text is the value, `i` ends at its size
    // and `fermee` stays false.
    ++i;
    while (i < n) {
        if (texte[i] != '"') {
            valeur += texte[i++];
        } else if (i + 1 < n && texte[i + 1] == '"') {
            valeur += '"';
            i += 2;
        } else {
            ++i;
            if (fermee != nullptr)
                *fermee = true;
            break;
        }
    }
    return valeur;
}

// ---- TImport

void TTraitementDeChamps::Declarer()
{
    // Destroys the fields declared before, so any correspondance that points to them must be built
    // again afterwards.
    FChamps.clear();
    DeclarerChamps();
}

TChampImportExport* TTraitementDeChamps::ChampParNom(std::string_view nom) const
{
    return TOutilManipulationChamps::ChampParNom(FChamps, nom);
}

TChampImportExport* TImport::AjouterChamp(std::unique_ptr<TChampImportExport> champ)
{
    // The pointer returned stays good when the list grows, because the list moves its owning
    // pointers and not the fields. Order of adding is kept and duplicates are not refused; a
    // lookup by name finds the first.
    FChamps.push_back(std::move(champ));
    return FChamps.back().get();
}

std::unique_ptr<TChampImportExport> TImport::RetirerChamp(std::string_view nom)
{
    // Compares the whole name with the fields of the top level only, so a path to a member of a
    // set finds nothing. Ownership passes to the caller.
    for (auto it = FChamps.begin(); it != FChamps.end(); ++it)
        if (MemeNom((*it)->Nom, nom)) {
            std::unique_ptr<TChampImportExport> champ = std::move(*it);
            FChamps.erase(it);
            return champ;
        }
    return nullptr;
}

void TImport::ViderChamps()
{
    ViderListeDeChamps(FChamps);
}

void TImport::ViderEnsemblesIncomplets()
{
    for (const auto& champ : FChamps)
        if (TChampImportExportComposite* composite = CommeComposite(champ.get()))
            composite->ViderSiIncomplet();
}

void TImport::VerifierCorrespondance(const TCorrespondanceImport& correspondance) const
{
    int32_t manquants = 0;
    std::vector<std::string> messages;
    std::vector<std::string> lignes;
    for (const auto& champ : FChamps) {
        lignes.clear();
        // No counter is passed because the field counts for one here, however many members a
        // mandatory set lacks; the details go into the lines placed under its message.
        if (champ->Obligatoire && !champ->EstAssocie(correspondance, nullptr, &lignes)) {
            ++manquants;
            messages.push_back(Format("Le champ obligatoire \"%s\" n'est pas spécifié", {champ->Libelle}));
            messages.insert(messages.end(), lignes.begin(), lignes.end());
        }
    }
    // The second pass covers sets brought into use by a link to one of their members, even
    // optional sets, which the first pass skips. Here EstAssocie does the counting, one for each
    // missing simple field. Only the direct parent of the linked field is examined.
    for (int32_t i = 0; i < correspondance.Nombre(); ++i) {
        const TChampImportExport* champ = correspondance.Champ(i);
        if (champ == nullptr || champ->Ensemble == nullptr)
            continue;
        lignes.clear();
        if (!champ->Ensemble->EstAssocie(correspondance, &manquants, &lignes)) {
            messages.push_back(Format("Le champ spécifié \"%s\" fait partie d'un ensemble de champs nommé \"%s\".",
                                      {champ->Libelle, champ->Ensemble->Libelle}));
            messages.insert(messages.end(), lignes.begin(), lignes.end());
        }
    }
    if (manquants > 0)
        throw ERapportErreurCorrespondance("Les contraintes sur les champs ne sont pas respectées :",
                                           std::move(messages), manquants);
}

void TImport::CorrespondanceDeProprietes(std::unique_ptr<TCorrespondanceImport>& correspondance,
                                         const TProprietes* proprietes) const
{
    correspondance = std::make_unique<TCorrespondanceImport>();
    if (proprietes == nullptr)
        return;
    for (int32_t i = 0; i < proprietes->Nombre(); ++i) {
        const auto [colonne, valeur] = proprietes->Element(i);
        if (valeur.Genre != tvString)
            continue;
        // Names that match no field are dropped without a word. If two columns name the same
        // field, the later one gets it, since Associer takes it away from the earlier.
        if (TChampImportExport* champ = ChampParNom(valeur.Chaine))
            correspondance->Associer(colonne, champ);
    }
}

int32_t TImport::Importer(TSourceImport& source, TCorrespondanceImport& correspondance)
{
    std::vector<std::string> messages;
    // Set up before Commencer so that Terminer runs even if Commencer itself throws.
    TerminaisonAssuree terminaison([this] { Terminer(); });
    Commencer();
    source.Commencer();
    int32_t n = 0;
    while (source.ResteDesLignes()) {
        try {
            // Without this, a column the row does not fill would keep the value of the row before.
            ViderChamps();
            source.LireLigne(correspondance);
            // A file that ends with a line break yields an empty last line (the source hands it to no
            // field): nobody wrote it, and a mandatory column would refuse it in every report.
            if (source.LigneVide() && !source.ResteDesLignes())
                break;
            ViderEnsemblesIncomplets();
            ImporterLigne(n, correspondance);
            // Only accepted rows advance the number: if the second of three rows is refused, the
            // third is handed to ImporterLigne as 1, not 2.
            ++n;
        } catch (const EExceptionSourceImport& e) {
            messages.push_back(e.Message);
        } catch (const EExceptionImportExport& e) {
            // Only this branch adds the row's position; messages of the source's own exception are
            // kept as they come.
            messages.push_back(source.SituerLigne() + e.Message);
        }
    }
    // Runs even when rows were refused, and its failure joins the same report instead of hiding
    // the messages gathered so far.
    try {
        Finaliser(correspondance);
    } catch (const EExceptionImportExport& e) {
        messages.push_back(e.Message);
    }
    // Comes before the report is thrown, so a failure of Terminer reaches the caller in place of
    // the report. The count is returned only when there is no message at all.
    terminaison.Maintenant();
    if (!messages.empty())
        throw ERapportErreurImportExport("Certaines données n'ont pas pu être importées", std::move(messages));
    return n;
}

// ---- TExport

TChampImportExport* TExport::AjouterChamp(std::unique_ptr<TChampImportExport> champ)
{
    // Keeps the list sorted by name without regard to case, unlike the import's list, which keeps
    // the order of adding. The insertion point is also where an equal name would stand, so one
    // comparison finds a duplicate.
    auto it = std::lower_bound(FChamps.begin(), FChamps.end(), champ->Nom, [](const auto& c, const std::string& nom) {
        return ComparerChainesSansCasse(c->Nom, nom) < 0;
    });
    if (it != FChamps.end() && MemeNom((*it)->Nom, champ->Nom))
        throw EStringListError("La liste de chaînes n'autorise pas les doublons");
    return FChamps.insert(it, std::move(champ))->get();
}

void TExport::CorrespondanceDeProprietes(std::unique_ptr<TCorrespondanceExport>& correspondance,
                                         const TProprietes* proprietes) const
{
    correspondance = std::make_unique<TCorrespondanceExport>();
    // With no saved settings, every field is exported in the list's order, which is by name.
    if (proprietes == nullptr) {
        for (const auto& champ : FChamps)
            correspondance->Ajouter(champ.get());
        return;
    }
    const int32_t n = proprietes->Nombre();
    // One slot for each saved property, filled by rank and then read in order: with B at 0 and A
    // at 1, the export gives B, then A. A rank outside the slots is dropped, a slot left empty is
    // skipped, and if two fields claim one rank the later in the list takes it.
    std::vector<TChampImportExport*> places(static_cast<size_t>(std::max(n, 0)), nullptr);
    for (const auto& champ : FChamps) {
        TypeValeurPropriete valeur;
        if (champ->Nom.find('.') != std::string::npos || !proprietes->Chercher(champ->Nom, valeur))
            continue;
        const int32_t p = EntierDeValeur(valeur);
        if (p >= 0 && p < n)
            places[static_cast<size_t>(p)] = champ.get();
    }
    for (TChampImportExport* champ : places)
        if (champ != nullptr)
            correspondance->Ajouter(champ);
}

int32_t TExport::Exporter(TSourceExport& source, TCorrespondanceExport& correspondance)
{
    std::vector<std::string> messages;
    TerminaisonAssuree terminaison([this] { Terminer(); });
    Commencer();
    source.Commencer(correspondance);
    int32_t n = 0;
    // Moving to the next row is outside the try, so a failure there ends the run, whereas a
    // refused row is recorded, left out of the count and followed by the next.
    while (Suivant()) {
        try {
            source.EcrireLigne(correspondance);
            ++n;
        } catch (const EExceptionImportExport& e) {
            messages.push_back(e.Message);
        }
    }
    // The source is closed first, then the export. An exception that leaves the loop skips this
    // call, but Terminer of the export still runs through the guard.
    source.Terminer();
    terminaison.Maintenant();
    if (!messages.empty())
        throw ERapportErreurImportExport("Certaines données n'ont pas pu être exportées", std::move(messages));
    return n;
}
