/*
 * Reads XML exchange files into working tables, one article per record element, then has those
 * articles transfer themselves and ends with a summary of warnings and errors.
 * TBaseDbXML::Importer drives the order: declare files and tables, read, ask for confirmation,
 * transfer table by table, show the summary. During reading, the root TDbXMLReader receives the
 * parser's events and passes them to the deepest open child reader, a child being opened for each
 * nested table. Outcomes travel as returned TErreurStatut pointers: null means success, the
 * receiver must free the object, and its flags decide whether work stops or goes on.
 */
#include "exchange/sts/sconet/BaseDbXML.h"

#include "datafile/Noyau.h"
#include "exchange/sts/ConversionImportExport.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/files/Disque.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char is required: std::isspace is undefined for negative values, which
// accented bytes give where char is signed. A text made of blanks only comes back empty.
std::string Rogne(const std::string& texte)
{
    size_t debut = 0;
    size_t fin = texte.size();
    while (debut < fin && std::isspace(static_cast<unsigned char>(texte[debut])))
        ++debut;
    while (fin > debut && std::isspace(static_cast<unsigned char>(texte[fin - 1])))
        --fin;
    return texte.substr(debut, fin - debut);
}

// True for an empty text as well, since all_of holds on an empty range.
bool EstBlanc(std::string_view texte)
{
    return std::all_of(texte.begin(), texte.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string NomSansDossier(const std::string& chemin)
{
    return fs::path(chemin).filename().string();
}

// The error of the article model wrapped as the exchange reports it (status 4); the wrapped one is freed.
TErreurStatut* Envelopper(TErreur* erreur)
{
    return TErreurStatut::DepuisErreurBaseDeDonnees(erreur, StatutDbXML::Erreur);
}

// Milliseconds from the steady clock, which never goes backwards when the system time is changed;
// Respirer subtracts two of these readings.
int64_t HorlogeParDefaut()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// ---- TFichierXML -------------------------------------------------------------------------------

std::string TFichierXML::Dossier() const
{
    return fs::path(NomFichier).parent_path().string();
}

// ---- TTableDbXML -------------------------------------------------------------------------------

TTableDbXML::TTableDbXML(TClassRef classeArticle, TBaseDbXML* base)
    : TTable(classeArticle, 1024, true, base), FBaseDbXML(base)
{
}

// Records which number in the target base a record of this table received. The value 0 stands for
// "none", so storing 0 cancels an earlier entry; a negative number is ignored.
void TTableDbXML::FixerCorrespondance(int32_t numero, uint32_t valeur)
{
    if (numero < 0)
        return;
    const size_t i = static_cast<size_t>(numero);
    // Grows by at least 32 slots to avoid a resize per record. With 32 slots, number 40 gives
    // max(41, 64) = 64, while number 100 gives max(101, 64) = 101. New slots hold 0, hence "none".
    if (i >= FCorrespondances.size())
        FCorrespondances.resize(std::max(i + 1, FCorrespondances.size() + 32), 0);
    FCorrespondances[i] = valeur;
    FCorrespondancesCreees = true;
}

// Sets valeur to 0 before any test, so the caller never sees a stale number after a false result.
// A slot that exists but holds 0 counts as not found.
bool TTableDbXML::Correspondance(int32_t numero, uint32_t& valeur) const
{
    valeur = 0;
    if (!FCorrespondancesCreees || numero < 0 || static_cast<size_t>(numero) >= FCorrespondances.size())
        return false;
    valeur = FCorrespondances[static_cast<size_t>(numero)];
    return valeur != 0;
}

TArticle* TTableDbXML::Article(int32_t numero, bool nouveau)
{
    // Number 0 is refused before the base class is asked, so callers can pass a link that was
    // never filled in and get null.
    if (numero == 0)
        return nullptr;
    return TTable::Article(numero, nouveau);
}

// Default hook with nothing to prepare. TransfererTables calls it before Transferer, and a
// non-null result from it skips this table's transfer.
TErreurStatut* TTableDbXML::AvantTransfert(TBaseDbXML& base)
{
    (void)base;
    return nullptr;
}

// Default hook run once the articles of the table have been walked; null leaves the result of the
// walk as it is.
TErreurStatut* TTableDbXML::FinTransfertTable(TBaseDbXML& base)
{
    (void)base;
    return nullptr;
}

// Walks the articles in the order of the index given by IndexTransfert, with TTransfertArticle
// doing the work for each. The result is the error the walk kept, or one table-level warning when
// quieter warnings occurred, or null.
TErreurStatut* TTableDbXMLSconet::Transferer(TBaseDbXML& base)
{
    delete AvantTransfert(base);
    TTransfertArticle transfert(&base);
    const int32_t index = IndexTransfert();
    PourChaqueArticle(index, transfert);
    // Ownership moves out of the walker here: its destructor deletes Resultat, so without the
    // reset to null the caller would receive a freed object.
    TErreurStatut* resultat = transfert.Resultat;
    transfert.Resultat = nullptr;
    // Averti is set by warnings that were not meant for the screen. They are summed up as one
    // displayed warning naming the table, and only if no other result is waiting to be returned.
    if (resultat == nullptr && transfert.Averti)
        resultat = new TErreurStatut(TraduireCleFormat("TableImporExportWarningTransfertVersVOK",
                                                       {base.NomClasseTable(this)}),
                                     StatutDbXML::AvertissementAffiche);
    // A stop request outranks whatever the walk produced and replaces it. Any other result of this
    // hook is freed and leaves the walk's result in force.
    if (TErreurStatut* fin = FinTransfertTable(base)) {
        if (fin->EstArret()) {
            delete resultat;
            resultat = fin;
        } else {
            delete fin;
        }
    }
    // An index above 0 was made for this walk and is removed after it, also when the walk ended in
    // an error. FinTransfertTable runs before the removal.
    if (index > 0)
        SupprimerIndex(index);
    return resultat;
}

// ---- TArticleDbXML -----------------------------------------------------------------------------

TTableDbXML* TArticleDbXML::TableDe(TClassRef classeArticle) const
{
    return Base != nullptr ? Base->TableDe(classeArticle) : nullptr;
}

bool TArticleDbXML::Correspondance(TClassRef classeArticle, int32_t numero, uint32_t& valeur) const
{
    // Cleared here too, because the table's own method, which also clears it, is not reached when
    // no table matches the class.
    valeur = 0;
    TTableDbXML* table = TableDe(classeArticle);
    return table != nullptr && table->Correspondance(numero, valeur);
}

std::string TArticleDbXML::Description()
{
    TCustomTable* table = Table();
    return table != nullptr ? table->TexteArticle(Position()) : std::string();
}

// Builds the status for an article that could not be transferred; the class name and the table's
// text for the record let the user find it in the summary.
TErreurStatut* TArticleDbXML::ErreurTransfert()
{
    return new TErreurStatut(Format("%s - Erreur lors du transfert vers VOK - %s", {ClassName(), Description()}),
                             StatutDbXML::ErreurTransfert);
}

TErreurStatut* TArticleDbXML::ChampInconnu() const
{
    return new TErreurStatut(ClassName() + ".Convertir : Champ inconnu !", StatutDbXML::ErreurTracee);
}

// ---- TDbXMLReader ------------------------------------------------------------------------------

TDbXMLReader::TDbXMLReader(TBaseDbXML* base, TDbXMLReader* parent, TClassRef classeArticle, TTableDbXML* table)
    : Base(base), TableLue(table), ClasseLue(classeArticle), LecteurParent(parent)
{
    // A child registers itself with its parent, which then owns it. It copies the parser and the
    // root name as they stand now, so both must be set on the parent beforehand. Ouverts starts at
    // 1 for the element that opened this reader, whose start event the parent has already
    // consumed.
    if (parent != nullptr) {
        parent->LecteursFils.push_back(this);
        LecteurSAX = parent->LecteurSAX;
        NomRacine = parent->NomRacine;
        Ouverts = 1;
    }
    if (classeArticle != nullptr) {
        // The class operations are asked of a transient article of the class.
        TArticle* article = TArticle::ObtenirArticle(classeArticle, nullptr, PositionAucune);
        // The article declares its elements and fields into this reader's lists, so the reader
        // needs no knowledge of the record type. The transient article is given back at once.
        if (auto* a = dynamic_cast<TArticleDbXML*>(article)) {
            a->DeclarerElements(*this);
            a->DeclarerChamps(*this);
        }
        if (article != nullptr)
            article->Rendre();
    }
}

// Children go first, then the link from the parent, then the article still held.
TDbXMLReader::~TDbXMLReader()
{
    // The loop ends because each child's destructor erases that child from this list.
    while (!LecteursFils.empty())
        delete LecteursFils.back();
    if (LecteurParent != nullptr) {
        auto& freres = LecteurParent->LecteursFils;
        freres.erase(std::remove(freres.begin(), freres.end(), this), freres.end());
        if (LecteurParent->FActif == this)
            LecteurParent->FActif = nullptr;
    }
    Vider();
    LibererArticle();
}

void TDbXMLReader::AjouterAssociation(const std::string& nom, TNatureElement nature, TClassRef classeArticle)
{
    Associations.push_back({nom, nature, classeArticle});
    // Child readers copy NomRacine when they are built, and DebutArticle passes it on to the
    // articles, so the root has to be declared before reading starts.
    if (nature == neRacine)
        NomRacine = nom;
}

// Must come before FixerNomChamp: assign wipes names already set, and a name whose number lies
// outside the range is silently dropped. A negative count gives an empty list.
void TDbXMLReader::FixerNombreChamps(int32_t nombre)
{
    NomsChamps.assign(static_cast<size_t>(std::max(0, nombre)), std::string());
}

void TDbXMLReader::FixerNomChamp(int32_t numero, const std::string& nom)
{
    if (numero >= 0 && static_cast<size_t>(numero) < NomsChamps.size())
        NomsChamps[static_cast<size_t>(numero)] = nom;
}

void TDbXMLReader::Vider()
{
    Associations.clear();
    NomsChamps.clear();
}

// Returns the position of the first field with this exact name, letter case included, or -1.
int32_t TDbXMLReader::NumeroChamp(const std::string& nom) const
{
    // Slots never named hold an empty string. With three slots of which slot 1 is unnamed,
    // searching for an empty name would otherwise return 1 instead of -1.
    if (nom.empty())
        return -1;
    const auto i = std::find(NomsChamps.begin(), NomsChamps.end(), nom);
    return i == NomsChamps.end() ? -1 : static_cast<int32_t>(i - NomsChamps.begin());
}

// Classifies an element name for this reader. Associations are searched before field names, so a
// name declared as both is treated as the association, and the first of two equal associations
// wins.
TNatureElement TDbXMLReader::Nature(const std::string& nom, TClassRef* classe, bool avertir)
{
    if (classe != nullptr)
        *classe = nullptr;
    for (const TAssociationCleBaseDbXML& a : Associations)
        if (a.Nom == nom) {
            if (classe != nullptr)
                *classe = a.ClasseArticle;
            return a.Nature;
        }
    if (NumeroChamp(nom) >= 0)
        return neChamp;
    if (!avertir)
        return neInconnu;
    if (LecteurParent == nullptr)
        Base->Tracer(1, Format("Noeud %s non connu", {nom}), false);
    else
        Base->Tracer(1, Format("Table %s = Noeud %s non connu", {ClasseLue->ClassName(), nom}), false);
    return neInconnu;
}

// Follows the last child at each level down to the reader that must handle the current event; with
// no child open, that is this reader.
TTraitementSax* TDbXMLReader::Courant()
{
    TDbXMLReader* r = this;
    while (!r->LecteursFils.empty())
        r = r->LecteursFils.back();
    return r;
}

void TDbXMLReader::DebutElement(const std::string& nomLocal, const std::vector<TAttributSax>& attributs)
{
    // Outside bytes: the parser itself does not bound the nesting.
    if (LecteurParent == nullptr && Profondeur >= ProfondeurMaxSax)
        throw EAnalyseSax("Profondeur d'imbrication excessive.");
    // The root reader is the one handler the parser knows: it hands each event to the live child reader.
    if (LecteurParent == nullptr && !LecteursFils.empty()) {
        // The root counts the depth even for events it hands on, so its Profondeur is that of the
        // whole document and the bound above covers all levels together.
        ++Profondeur;
        static_cast<TDbXMLReader*>(Courant())->DebutElement(nomLocal, attributs);
        return;
    }
    ++Profondeur;
    TNoeudLu noeud(nomLocal, std::string());
    // Attributes become children of the node, which lets DebutArticle assign them like field
    // elements.
    for (const TAttributSax& a : attributs)
        noeud.AjouterFils(a.first, a.second);
    // Text gathered before a nested element is discarded here. In <a>x<b>y</b>z</a>, where b opens
    // no reader, b ends with "y" and a ends with "z".
    Texte.clear();
    FTexteTropLong = false;
    FDernierElement = nomLocal;
    TraiterNoeud(noeud, true);
    // An element that opens a child is counted here and also as the child's initial 1. Inside one
    // reader: opened by a table, 1; record start, 2; field start, 3; the three ends bring it to 2,
    // 1 and 0, and 0 closes the reader.
    if (LecteurParent != nullptr)
        ++Ouverts;
}

// A parser may deliver one text in several pieces, hence the append. Pieces made of blanks only,
// such as the indentation between elements, are dropped. After an overrun the rest of the
// element's text is ignored, so the error is reported once per element.
void TDbXMLReader::Caracteres(std::string_view texte)
{
    if (LecteurParent == nullptr && !LecteursFils.empty()) {
        static_cast<TDbXMLReader*>(Courant())->Caracteres(texte);
        return;
    }
    if (texte.empty() || EstBlanc(texte) || FTexteTropLong)
        return;
    // A text that exactly reaches the limit is accepted; one byte more is refused. The byte count
    // is that of the stored string, not a count of characters.
    if (Texte.size() + texte.size() > LimitesDbXML::TailleChamp) {
        // Outside bytes: a text past the bound is refused, never held.
        FTexteTropLong = true;
        Texte.clear();
        const int32_t ligne = LecteurSAX != nullptr ? LecteurSAX->Ligne() : 0;
        TErreurStatut erreur(Format("Le champ %s de la ligne %d est trop long.", {FDernierElement, ligne}),
                             StatutDbXML::ErreurAffichee);
        Base->Signaler(&erreur);
        return;
    }
    Texte.append(texte);
}

// Closes an element and, when it is the one that opened this reader, lets the parent handle the
// end and destroys the reader.
void TDbXMLReader::FinElement(const std::string& nomLocal)
{
    if (LecteurParent == nullptr && !LecteursFils.empty()) {
        --Profondeur;
        static_cast<TDbXMLReader*>(Courant())->FinElement(nomLocal);
        return;
    }
    --Profondeur;
    Base->AvancerProgression();
    if (LecteurParent != nullptr)
        --Ouverts;
    // Ouverts reaches 0 on the end of the opening element. That element was declared in the
    // parent's list, not in this reader's, so the parent has to process it.
    const bool finDuLecteur = Ouverts == 0 && LecteurParent != nullptr;
    TDbXMLReader* traitant = this;
    if (finDuLecteur) {
        traitant = LecteurParent;
        // Undoes the parent's own count for the same element, because its end event never reaches
        // the parent's FinElement. The root keeps no such count.
        if (LecteurParent->LecteurParent != nullptr)
            --LecteurParent->Ouverts;
    }
    // After an overrun the field is still assigned, from an empty text rather than a truncated
    // one.
    TNoeudLu noeud(nomLocal, FTexteTropLong ? std::string() : Texte);
    // The child must still be alive during this call: for a table-and-article element the parent
    // calls FinArticle on it.
    traitant->TraiterNoeud(noeud, false);
    Texte.clear();
    FTexteTropLong = false;
    // No member may be touched after the deletion below, hence the immediate return. The parent's
    // text is cleared so that nothing left from before the child is taken as a value.
    if (finDuLecteur) {
        traitant->Texte.clear();
        // The parent takes the events back; this reader goes.
        delete this;
        return;
    }
}

// Acts on one start or end event according to the nature of the element. Errors met here are
// reported and freed without stopping the parse, so a bad field does not end the import of the
// file.
void TDbXMLReader::TraiterNoeud(const TNoeudLu& noeud, bool debut)
{
    TClassRef classe = nullptr;
    TErreurStatut* erreur = nullptr;
    // An unknown element is reported once, at its start.
    switch (Nature(noeud.Nom, &classe, debut)) {
    case neTable:
        if (debut)
            erreur = OuvrirTable(noeud, classe, true);
        break;
    case neArticle:
        // The current article can be null at the end event when its creation failed at the start;
        // the end is then ignored.
        if (debut)
            erreur = DebutArticle(noeud);
        else if (ArticleCourant != nullptr) {
            erreur = FinArticle();
            LibererArticle();
        }
        break;
    case neChamp:
        if (!debut)
            erreur = AffecterChamp(noeud);
        break;
    case neTableArticle:
        if (debut)
            erreur = OuvrirTableEtArticle(noeud, classe);
        else if (!LecteursFils.empty()) {
            // The list is empty when the table could not be opened at the start event. Otherwise
            // the last child holds the article created from this same element.
            TDbXMLReader* fils = LecteursFils.back();
            erreur = fils->FinArticle();
            fils->LibererArticle();
        }
        break;
    default:
        break;
    }
    if (erreur != nullptr) {
        Base->Signaler(erreur);
        delete erreur;
    }
}

TErreurStatut* TDbXMLReader::OuvrirTable(const TNoeudLu& noeud, TClassRef classe, bool avecLigne)
{
    TTableDbXML* table = classe != nullptr ? Base->TableDe(classe) : nullptr;
    if (table == nullptr) {
        // The error is traced once, by its flags, where it is reported.
        return new TErreurStatut(Format("La Table %s n'est pas ouverte", {noeud.Nom}), StatutDbXML::TableNonOuverte);
    }
    if (TableLue == nullptr && avecLigne)
        Base->Tracer(0, Format("Lecture des données %s.", {noeud.Nom}), true);
    // The new reader is not lost: its constructor adds it to LecteursFils, and it is deleted at
    // the end of its element or along with this reader.
    auto* fils = new TDbXMLReader(Base, this, classe, table);
    (void)fils;
    return nullptr;
}

// For an element that is both table and record. The child is created first, then creates its
// article from the same node, so the attributes of the element become fields of that article.
TErreurStatut* TDbXMLReader::OuvrirTableEtArticle(const TNoeudLu& noeud, TClassRef classe)
{
    if (TErreurStatut* erreur = OuvrirTable(noeud, classe, false))
        return erreur;
    return LecteursFils.back()->DebutArticle(noeud);
}

TErreurStatut* TDbXMLReader::DebutArticle(const TNoeudLu& noeud)
{
    if (TableLue == nullptr)
        return nullptr;
    // Gives back an article still held from a previous record before the pointer is overwritten.
    LibererArticle();
    TArticle* obtenu = TArticle::ObtenirArticle(TableLue->ClasseArticle(), nullptr, PositionAucune);
    auto* article = dynamic_cast<TArticleDbXML*>(obtenu);
    if (article == nullptr) {
        if (obtenu != nullptr)
            obtenu->Rendre();
        return new TErreurStatut(Format("%s.Creer : Impossible de créer l'article", {ClasseLue->ClassName()}),
                                 StatutDbXML::Erreur);
    }
    ArticleCourant = article;
    // The enclosing record, if there is one, is linked before the article's own DebutArticle runs,
    // so that hook can already use Parent and Base.
    article->Parent = LecteurParent != nullptr ? LecteurParent->ArticleCourant : nullptr;
    article->Base = Base;
    if (TErreurStatut* erreur = article->DebutArticle()) {
        LibererArticle();
        return erreur;
    }
    article->FixerRacine(NomRacine);
    if (TErreur* erreur = article->Creer(TableLue)) {
        LibererArticle();
        return Envelopper(erreur);
    }
    // Attributes are assigned after Creer because AffecterChamp saves with Modifier after each
    // conversion, which needs a record in the table. A failing attribute is reported and the next
    // one is still tried.
    for (int32_t i = 0; i < noeud.NombreFils(); ++i) {
        const TNoeudLu* attribut = noeud.Fils(i);
        Base->AvancerProgression();
        TErreurStatut* erreur = nullptr;
        if (NumeroChamp(attribut->Nom) >= 0)
            erreur = AffecterChamp(*attribut);
        else
            Base->Tracer(1, Format("Attribut non géré %s", {attribut->Nom}), false);
        if (erreur != nullptr) {
            Base->Signaler(erreur);
            delete erreur;
        }
    }
    return nullptr;
}

TErreurStatut* TDbXMLReader::AffecterChamp(const TNoeudLu& noeud)
{
    const int32_t numero = NumeroChamp(noeud.Nom);
    if (numero < 0) {
        Base->Tracer(1, Format("Champ sans correspondant %s", {noeud.Nom}), false);
        return nullptr;
    }
    if (ArticleCourant == nullptr)
        return nullptr;
    // The save is skipped when the conversion returns a status, even a warning, and that status
    // goes to the caller.
    if (TErreurStatut* erreur = ArticleCourant->Convertir(numero, noeud.Valeur))
        return erreur;
    if (TErreur* erreur = ArticleCourant->Modifier())
        return Envelopper(erreur);
    return nullptr;
}

TErreurStatut* TDbXMLReader::FinArticle()
{
    return ArticleCourant != nullptr ? ArticleCourant->FinArticle() : nullptr;
}

void TDbXMLReader::LibererArticle()
{
    if (ArticleCourant != nullptr)
        ArticleCourant->Rendre();
    // Resetting the pointer makes a second call harmless; the destructor and DebutArticle both
    // rely on that.
    ArticleCourant = nullptr;
}

// Parses the file twice with the same parser: a first pass counts the nodes for the progress bar,
// a second one creates the articles. A file the parser rejects as malformed therefore fails before
// any article is created from it.
TErreurStatut* TDbXMLReader::Lire(const std::string& fichier)
{
    std::string texteErreur;
    FLecteurPossede = TUtilitairesSAX::LecteurXML(VendeurSAX, texteErreur);
    LecteurSAX = FLecteurPossede.get();
    std::error_code ec;
    const auto date = fs::last_write_time(fichier, ec);
    Base->DateFichier = 0;
    if (!ec) {
        const auto secondes = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::file_clock::to_sys(date).time_since_epoch())
                                  .count();
        // Turns seconds since 1970 into days since 1899-12-30, the same scale as ChaineEnDate.
        // Noon UTC on 2 January 1970 is 129600 s, or 1.5 days, giving 25570.5. The value stays 0
        // when the file date cannot be read.
        Base->DateFichier = 25569.0 + static_cast<double>(secondes) / 86400.0;
    }
    if (LecteurSAX == nullptr)
        return new TErreurStatut(texteErreur, StatutDbXML::Erreur);
    const std::string nom = NomSansDossier(fichier);
    // Outside bytes: the size is bounded before any parse.
    const uintmax_t taille = fs::file_size(fichier, ec);
    if (!ec && taille > LimitesDbXML::TailleFichier) {
        FLecteurPossede.reset();
        LecteurSAX = nullptr;
        return new TErreurStatut(
            Format("Le fichier %s dépasse la taille admise pour un fichier SCONET (256 Mo).", {nom}),
            StatutDbXML::Erreur);
    }
    TGestionnaireErreurSax erreurs;
    IPatienceDbXML& patience = Base->Patience();
    Base->FixerProgression(0);
    patience.FixerTexte(Format("Ouverture du fichier %s. Patientez...", {nom}));
    LecteurSAX->FixerGestionnaireErreur(&erreurs);
    TErreurStatut* resultat = nullptr;
    try {
        TCompteurNoeuds compteur;
        LecteurSAX->FixerGestionnaireContenu(&compteur);
        LecteurSAX->Analyser(fichier);
        LecteurSAX->FixerGestionnaireContenu(nullptr);
        Base->FixerProgressionMax(compteur.Total);
        patience.FixerTexte(Format("Lecture du fichier %s", {nom}));
        Profondeur = 0;
        LecteurSAX->FixerGestionnaireContenu(this);
        LecteurSAX->Analyser(fichier);
    } catch (...) {
        // Whatever is thrown in either pass, including the nesting error from DebutElement, ends
        // as this one message.
        resultat = new TErreurStatut(Format("%s est corrompu.", {nom}), StatutDbXML::Erreur);
    }
    // Child readers left open by a file cut short go with their articles.
    while (!LecteursFils.empty())
        delete LecteursFils.back();
    // Both handlers are detached before the parser is released, since the error handler is a local
    // of this method. LecteurSAX is a plain pointer into FLecteurPossede and must be cleared with
    // it.
    LecteurSAX->FixerGestionnaireErreur(nullptr);
    LecteurSAX->FixerGestionnaireContenu(nullptr);
    FLecteurPossede.reset();
    LecteurSAX = nullptr;
    if (resultat == nullptr)
        Base->FixerProgression(UINT32_MAX);
    return resultat;
}

// ---- TBaseDbXML --------------------------------------------------------------------------------

TBaseDbXML::TBaseDbXML() : TBase("TBaseDbXML", 1), Horloge(HorlogeParDefaut)
{
}

TBaseDbXML::~TBaseDbXML() = default;

void TBaseDbXML::CreerFichiers()
{
    std::vector<TClasseFichierXML> classes;
    DeclarerFichiers(classes);
    for (const TClasseFichierXML& c : classes)
        Fichiers.push_back(c());
}

void TBaseDbXML::LibererFichiers()
{
    Fichiers.clear();
}

// Keeps FTables and FNomsClassesTables in step: NomClasseTable finds a name by the index of its
// table. The order of the declarations is also the order in which TransfererTables works.
void TBaseDbXML::CreerTables()
{
    std::vector<TDefinitionTable> definitions;
    DeclarerTables(definitions);
    for (const TDefinitionTable& d : definitions) {
        TTableDbXML* table = d.ClasseTable(d.ClasseArticle, this);
        FTables.push_back(table);
        FNomsClassesTables.push_back(d.NomClasseTable);
    }
}

// Looks for the exact article class first, then for a table whose class derives from it. Two
// candidates at the same stage are ambiguous and give null, as does no match.
TTableDbXML* TBaseDbXML::TableDe(TClassRef classeArticle)
{
    TTableDbXML* trouvee = nullptr;
    for (TTableDbXML* t : FTables)
        if (t->ClasseArticle() == classeArticle) {
            if (trouvee != nullptr)
                return nullptr;
            trouvee = t;
        }
    if (trouvee != nullptr || classeArticle == nullptr)
        return trouvee;
    // A concrete database may read a class through one derived from it (the transferring classes).
    for (TTableDbXML* t : FTables)
        if (t->ClasseArticle() != nullptr && t->ClasseArticle()->InheritsFrom(classeArticle)) {
            if (trouvee != nullptr)
                return nullptr;
            trouvee = t;
        }
    return trouvee;
}

std::string TBaseDbXML::NomClasseTable(const TTableDbXML* table) const
{
    for (size_t i = 0; i < FTables.size(); ++i)
        if (FTables[i] == table)
            return FNomsClassesTables[i];
    return std::string();
}

// Compares the root name without regard to letter case. The result still belongs to Fichiers and
// dies with LibererFichiers.
TFichierXML* TBaseDbXML::FichierDeRacine(const std::string& racine)
{
    auto egal = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& f : Fichiers)
        if (egal(f->Racine, racine))
            return f.get();
    return nullptr;
}

void TBaseDbXML::Tracer(uint8_t genre, const std::string& texte, bool afficher)
{
    // Every line is kept for the summary, whatever the trace setting: a partial import must not look
    // like a success.
    const std::string prefixe = genre == 1 ? "WARNING : " : (genre == 2 ? "ERREUR : " : "");
    const std::string ligne = prefixe + texte;
    if (genre == 1)
        ++FAvertissements;
    else if (genre == 2)
        ++FErreurs;
    // The stored lines are bounded but the two counters above are not, so the totals of the
    // summary stay exact when lines are omitted.
    if (FLignes.size() < LimitesDbXML::LignesConservees)
        FLignes.push_back({genre, texte});
    else
        ++FLignesOmises;
    // A message equal to the last one displayed is not shown again, though it has been counted and
    // stored: two identical warnings in a row give one line on screen and two in the summary.
    if (afficher && ligne != DernierMessage) {
        DernierMessage = ligne;
        Patience().AjouterTrace(ligne + "\r\n");
        Respirer();
    }
}

// Traces a status according to its flags and does not free it; the caller keeps ownership. A
// status that is both error and warning is counted as an error.
void TBaseDbXML::Signaler(const TErreurStatut* erreur)
{
    if (erreur == nullptr || !erreur->EstAJournaliser())
        return;
    const uint8_t genre = erreur->EstErreur() ? 2 : (erreur->EstAvertissement() ? 1 : 0);
    Tracer(genre, erreur->Message, erreur->EstAAfficher());
}

// A list of retained classes takes precedence and ClassesExclues is then not consulted. An empty
// retained list therefore excludes every table.
bool TBaseDbXML::TableExclue(const TTableDbXML* table) const
{
    const std::string classeTable = NomClasseTable(table);
    // An article class replaced by the one that transfers it is still named by its own name.
    const auto nommee = [&](const std::vector<std::string>& liste) {
        return std::any_of(liste.begin(), liste.end(), [&](const std::string& nom) {
            if (nom.empty())
                return false;
            if (nom == classeTable)
                return true;
            // Climbing the parents means that naming an ancestor class covers each table whose
            // article class derives from it.
            for (TClassRef c = table != nullptr ? table->ClasseArticle() : nullptr; c != nullptr; c = c->ClassParent())
                if (c->ClassName() == nom)
                    return true;
            return false;
        });
    };
    return ClassesRetenues ? !nommee(*ClassesRetenues) : nommee(ClassesExclues);
}

bool TBaseDbXML::Correspondance(TClassRef classeArticle, int32_t numero, uint32_t& valeur)
{
    valeur = 0;
    TTableDbXML* table = TableDe(classeArticle);
    return table != nullptr && table->Correspondance(numero, valeur);
}

void TBaseDbXML::FixerProgressionMax(uint32_t maximum)
{
    FProgressionMax = maximum;
    FProgression = 0;
    // The value -1 matches no percentage, so the next FixerProgression updates the display even at
    // 0.
    FPourcentage = -1;
}

void TBaseDbXML::FixerProgression(uint32_t valeur)
{
    // UINT32_MAX is a signal for "finished", not a position: it forces 100 % whatever the count
    // reached, even with a maximum of 0.
    if (valeur == UINT32_MAX) {
        FProgression = FProgressionMax;
        FPourcentage = 100;
        Patience().FixerPourcentage(100);
        Respirer(true);
        return;
    }
    FProgression = std::min(valeur, FProgressionMax);
    // The product is computed on 64 bits, since 50,000,000 × 100 would overflow 32. A maximum of 0
    // gives 0 instead of a division by zero. The display is touched only when the whole percentage
    // changes: 1 of 3 gives 33.
    const int32_t pourcentage =
        FProgressionMax == 0 ? 0 : static_cast<int32_t>(uint64_t{FProgression} * 100 / FProgressionMax);
    if (pourcentage != FPourcentage) {
        FPourcentage = pourcentage;
        Patience().FixerPourcentage(pourcentage);
    }
}

void TBaseDbXML::AvancerProgression()
{
    // Stops at the maximum, so more steps than were counted cannot push the bar past 100 %.
    if (FProgression < FProgressionMax)
        FixerProgression(FProgression + 1);
    Respirer();
}

// Lets pending messages be handled at most once per 100 units of Horloge, milliseconds by default,
// because it is called for each node read. A negative last time or forcer lets the call through.
// Without a clock the time is 0, so after the first call only forced ones pass.
void TBaseDbXML::Respirer(bool forcer)
{
    const int64_t maintenant = Horloge ? Horloge() : 0;
    if (!forcer && FDerniereRespiration >= 0 && maintenant - FDerniereRespiration < 100)
        return;
    FDerniereRespiration = maintenant;
    TraiterMessagesAttente();
}

// Reads the selected files in turn and stops at the first one that returns a status. Null with
// abandon true means the user or the preparation gave up; null with abandon false means the
// reading completed. A stop status is freed and turned into abandon.
TErreurStatut* TBaseDbXML::LireFichiers(bool& abandon)
{
    abandon = true;
    std::string dossier = LireDossier();
    if (!PreparerFichiers(Fichiers, dossier)) {
        FinLecture();
        return nullptr;
    }
    auto racine = std::make_unique<TDbXMLReader>(this, nullptr, nullptr, nullptr);
    abandon = false;
    Patience().Afficher();
    TErreurStatut* tenue = nullptr;
    // Marks the exits, missing file or stop request, after which neither the folder is stored nor
    // FinLecture called. A status from Lire that is not a stop still goes through both.
    bool sortieImmediate = false;
    std::string dossierLu = dossier;
    for (const auto& fichier : Fichiers) {
        if (tenue != nullptr)
            break;
        if (!fichier->ATraiter)
            continue;
        std::error_code ec;
        if (!fs::exists(fichier->NomFichier, ec)) {
            tenue = new TErreurStatut(Format("Le fichier %s n'existe pas !", {fichier->NomFichier}), StatutDbXML::Erreur);
            sortieImmediate = true;
            break;
        }
        Patience().FixerTexte(NomSansDossier(fichier->NomFichier));
        dossierLu = fichier->Dossier();
        // The root reader serves all the files, so the declarations of the previous one are
        // cleared before the next file adds its own.
        racine->Vider();
        fichier->DeclarerElements(*racine);
        Tracer(0, Format("Importation du fichier %s", {fichier->NomFichier}), true);
        TErreurStatut* erreur = racine->Lire(fichier->NomFichier);
        if (erreur != nullptr && erreur->EstArret()) {
            abandon = true;
            delete erreur;
            sortieImmediate = true;
            break;
        }
        tenue = erreur;
    }
    Patience().FixerTexte("Import terminé");
    racine.reset();
    if (!sortieImmediate) {
        EcrireDossier(dossierLu);
        FinLecture();
    }
    return tenue;
}

// Transfers the tables in declaration order. Warnings are traced and the next table follows; the
// first error or stop ends the loop and goes to the caller, and FinTransfert is then not called.
TErreurStatut* TBaseDbXML::TransfererTables()
{
    if (TErreurStatut* erreur = VerifierAvantTransfert())
        return erreur;
    for (TTableDbXML* table : FTables) {
        if (TableExclue(table))
            continue;
        TErreurStatut* resultat = table->AvantTransfert(*this);
        if (resultat == nullptr)
            resultat = table->Transferer(*this);
        if (resultat == nullptr)
            continue;
        if (resultat->EstErreur() || resultat->EstArret())
            return resultat;
        Signaler(resultat);
        delete resultat;
    }
    return FinTransfert();
}

// Runs the whole import and shows its outcome. When PeutImporter refuses, abandon is left
// untouched, so the caller must have given it a value.
void TBaseDbXML::Importer(bool& abandon)
{
    if (!PeutImporter())
        return;
    std::unique_ptr<TErreurStatut> erreur;
    try {
        CreerFichiers();
        CreerTables();
        // The loading state covers the reading alone and is lifted before the transfer; the
        // handler below lifts it too when an exception cuts the reading short.
        FixerEtat(EI_EnChargement);
        erreur.reset(LireFichiers(abandon));
        FixerEtat(EI_Valide);
        if (!abandon && erreur == nullptr) {
            // The progress window is hidden before the user is asked to confirm. A refusal counts
            // as abandon, so neither the success line nor the summary appears.
            if (Patience().Visible())
                Patience().Masquer();
            if (!ConfirmerTransfert()) {
                abandon = true;
            } else {
                erreur.reset(TransfererTables());
                if (erreur == nullptr)
                    erreur.reset(ApresTransfert());
            }
        }
    } catch (const std::exception& e) {
        FixerEtat(EI_Valide);
        // From here an exception follows the same path as a returned error: traced, shown, then
        // listed in the summary.
        erreur = std::make_unique<TErreurStatut>(
            TraduireCleFormat("ImportExportTraitementInterrompu", {TexteException(e)}), StatutDbXML::Erreur);
    }
    try {
        LibererFichiers();
    } catch (...) {
    }
    if (erreur != nullptr) {
        // An error that the flags keep out of the trace still ends in the summary.
        if (erreur->EstAJournaliser())
            Signaler(erreur.get());
        else
            Tracer(2, erreur->Message, false);
        // Lines of genre 0 are left out of the summary text; the failure line after it has genre 2
        // and so adds one to the error count.
        Tracer(0, std::string(), false);
        Tracer(2, TraduireCle("ImportExportTraitementEnEchec"), false);
        if (Patience().Visible())
            Patience().Masquer();
        AfficherMessage(true, erreur->Message, TraduireCle("ImportExportTraitementEnEchec"), true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
    } else if (!abandon) {
        Tracer(0, std::string(), false);
        Tracer(0, TraduireCle("ImportExportTraitementOK"), false);
    }
    if (!abandon) {
        // The summary is always shown at the end: counts, then every warning and error.
        Patience().Afficher();
        Patience().AjouterTrace(TexteBilan());
        Patience().AttendreFermeture();
        Patience().Masquer();
    }
    if (Patience().Visible())
        Patience().Masquer();
}

// The counts cover the whole run, including lines dropped once the store was full; a closing line
// then tells how many were omitted.
std::string TBaseDbXML::TexteBilan() const
{
    std::string texte = TraduireCleFormat("ImportExportBilan", {FAvertissements, FErreurs}) + "\r\n";
    for (const TLigneBilan& l : FLignes) {
        if (l.Genre == 0)
            continue;
        texte += (l.Genre == 2 ? "ERREUR : " : "WARNING : ") + l.Texte + "\r\n";
    }
    if (FLignesOmises > 0)
        texte += TraduireCleFormat("ImportExportBilanLignesOmises", {static_cast<int64_t>(FLignesOmises)}) + "\r\n";
    return texte;
}

bool TBaseDbXML::EnregistrerBilan(const fs::path& fichier) const
{
    return EcrireFichierSur(fichier, TexteBilan());
}

// ---- TTransfertArticle -------------------------------------------------------------------------

TTransfertArticle::~TTransfertArticle()
{
    delete Resultat;
}

// Called for each article of the walk. Pure warnings are traced and freed on the spot, so the walk
// goes on; an error is kept in Resultat for Transferer to collect, and the return value is true in
// that case alone.
bool TTransfertArticle::Traiter(TListeArticles& liste)
{
    (void)liste;
    auto* article = dynamic_cast<TArticleDbXML*>(Article());
    if (article == nullptr)
        return false;
    article->Base = Base;
    // Frees what an earlier article left, so at most one status is held at a time.
    delete Resultat;
    Resultat = article->Transferer();
    if (Resultat != nullptr && Resultat->EstAvertissement() && !Resultat->EstErreur()) {
        Base->Signaler(Resultat);
        if (!Resultat->EstAAfficher())
            Averti = true;
        delete Resultat;
        Resultat = nullptr;
    }
    return Resultat != nullptr && Resultat->EstErreur();
}

// ---- TConversionBaseDbXML ----------------------------------------------------------------------

double TConversionBaseDbXML::ChaineEnDate(const std::string& texte)
{
    // Reads day/month/year with an optional time into days since 1899-12-30, the time being the
    // fraction. "02/01/1970 12:00" gives 25569 + 1 + 0.5 = 25570.5. Any text that does not fit
    // gives 0.
    const std::string t = Rogne(texte);
    int jour = 0;
    int mois = 0;
    int annee = 0;
    size_t i = 0;
    // Reads up to maxChiffres digits from i and leaves i on the first character not taken; false
    // when there is no digit. One digit is enough, so "1/2/2024" is accepted.
    auto nombre = [&](int& v, size_t maxChiffres) {
        size_t n = 0;
        v = 0;
        while (i < t.size() && n < maxChiffres && std::isdigit(static_cast<unsigned char>(t[i]))) {
            v = v * 10 + (t[i] - '0');
            ++i;
            ++n;
        }
        return n > 0;
    };
    // The order of the tests matters: the bound on i is checked before t[i++] reads the separator
    // and steps over it.
    if (!nombre(jour, 2) || i >= t.size() || t[i++] != '/' || !nombre(mois, 2) || i >= t.size() || t[i++] != '/' ||
        !nombre(annee, 4))
        return 0;
    // A time of day may follow (the export stamps): blanks, then hh:mm or hh:mm:ss.
    double fraction = 0;
    if (i != t.size()) {
        if (!std::isspace(static_cast<unsigned char>(t[i])))
            return 0;
        while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i])))
            ++i;
        int heures = 0;
        int minutes = 0;
        int secondes = 0;
        if (!nombre(heures, 2) || i >= t.size() || t[i++] != ':' || !nombre(minutes, 2))
            return 0;
        if (i < t.size() && (t[i++] != ':' || !nombre(secondes, 2)))
            return 0;
        // Anything left after the time is refused, as are hours above 23. "06:00" alone
        // contributes 21600 / 86400 = 0.25.
        if (i != t.size() || heures > 23 || minutes > 59 || secondes > 59)
            return 0;
        fraction = (heures * 3600 + minutes * 60 + secondes) / 86400.0;
    }
    // Years below 100 are completed: 49 becomes 2049 and 50 becomes 1950. This comes before the
    // leap year test, which needs the full year.
    if (annee < 100)
        annee += annee < 50 ? 2000 : 1900;
    static const int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    if (mois < 1 || mois > 12 || jour < 1 || jour > jours[mois - 1] + (mois == 2 && bissextile ? 1 : 0) || annee < 1)
        return 0;
    // Days since 1899-12-30 (the civil calendar's day count).
    auto jourCivil = [](int a, int m, int j) {
        // January and February are counted with the previous year, so the year starts in March and
        // the leap day falls at its end. The month term below is then 0 for March and 10 for
        // January.
        a -= m <= 2;
        const int ere = (a >= 0 ? a : a - 399) / 400;
        const int ya = a - ere * 400;
        const int jda = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
        const int jde = ya * 365 + ya / 4 - ya / 100 + jda;
        // 146097 is the number of days in 400 years, and the last constant puts day 0 on 1 January
        // 1970.
        return ere * 146097 + jde - 719468;
    };
    return static_cast<double>(jourCivil(annee, mois, jour) - jourCivil(1899, 12, 30)) + fraction;
}

double TConversionBaseDbXML::ChaineEnReel(const std::string& texte)
{
    // Read whatever the user's locale: strtod would stop at the point under a comma locale.
    return TConversionImportExport::ChaineEnReel(Rogne(texte));
}

// Finds a record by its primary key. Returns 0 without a status for an empty key or an unknown
// table, 0 with a status when the key is not found, and 0x7FFFFFFF when it is found but its number
// is not usable. erreur is overwritten on entry, so it must not hold a status still to be freed.
uint32_t TConversionBaseDbXML::NumeroArticle(const std::string& cle, TClassRef classeArticle, TErreurStatut*& erreur,
                                             TBaseDbXML& base, bool bloquant)
{
    erreur = nullptr;
    TTableDbXML* table = base.TableDe(classeArticle);
    if (cle.empty() || table == nullptr)
        return 0;
    // A transient article carries the key for the search and is given back at the end, whether or
    // not the record was found.
    auto* article = dynamic_cast<TArticleDbXML*>(TArticle::ObtenirArticle(classeArticle, nullptr, PositionAucune));
    if (article == nullptr)
        return 0;
    int32_t index = 0;
    article->EcrireCle(cle, index);
    // Starting from a value other than 0 means the search has to report success itself before the
    // position is used.
    int32_t code = 2;
    const int32_t position = table->PositionArticle(*article, index, code);
    uint32_t resultat = 0;
    if (code == 0) {
        const int32_t numero = table->NumeroALaPosition(position, index);
        resultat = numero == PositionAucune || !table->EstValide(numero - 1) ? 0x7FFFFFFFu : static_cast<uint32_t>(numero);
    } else {
        erreur = new TErreurStatut(Format("L'article de type %s et de clé primaire %s n'existe pas !",
                                          {classeArticle->ClassName(), cle}),
                                   bloquant ? StatutDbXML::ErreurAffichee : StatutDbXML::AvertissementAffiche);
    }
    article->Rendre();
    return resultat;
}

// ---- Start-up ----------------------------------------------------------------------------------

void InscrireBaseDbXML()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseArticle<TArticleDbXML>();
    InscrireClasseArticle<TArticleDbXMLSconet>();
}
