/*
 * Turns an STS_EDT document into articles of the exchange's tables and passes anomalies and
 * progress to the driver. Lire checks size, loading, root name and schema before anything reaches
 * a table; LireDocument then counts the nodes and starts the walk. Parcourir sorts the children of
 * an element and hands them on: fields to the current article, lists and single records to a child
 * TXMLReader, whose parent pointer links its articles to the enclosing record. Errors are owned
 * pointers that go up through the walks, which report them and either drop them or stop. The root
 * reader holds the refusal count and the last error reported.
 */
#include "exchange/sts/LecteurSTS.h"

#include "datafile/Noyau.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/FichierImportSTS.h"
#include "framework/files/Disque.h"
#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/Patience.h"
#include "framework/files/QxFile.h"
#include "framework/base/Dictionnaire.h"
#include "platform/Installation.h"

#include <libxml/tree.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Either of these bits ends the whole walk. Parcourir tests the mask before its tolerance for
// failed records and field warnings, so a cancellation is not dropped as one bad record.
constexpr TypeStatutErreur StatutArretLecteurSTS = Statut({seAbandon}) | Statut({seArret});

// The steady clock does not go back when the system time is changed, so the interval measured in
// Pomper cannot turn negative.
int64_t MaintenantMsLecteurSTS()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The text of a record for the report, bounded: a record of a crafted file may be the whole file.
std::string TexteXMLBorneSTS(TNoeudXML noeud)
{
    // Counted in bytes: a dump of 2000 bytes is kept whole, one of 2001 is cut to 2000 and gets
    // the ellipsis.
    constexpr size_t Borne = 2000;
    xmlBufferPtr tampon = xmlBufferCreate();
    if (tampon == nullptr)
        return noeud.Nom();
    xmlNodeDump(tampon, noeud.Noeud()->doc, noeud.Noeud(), 0, 0);
    std::string texte(reinterpret_cast<const char*>(xmlBufferContent(tampon)), size_t(xmlBufferLength(tampon)));
    xmlBufferFree(tampon);
    if (texte.size() > Borne)
        texte = texte.substr(0, Borne) + "…";
    return texte;
}

// The text of a field element: its own text content (the nodes a field element holds are its text).
std::string TexteNoeudSTS(TNoeudXML noeud)
{
    return noeud.Texte();
}

} // namespace

// ---- TDestinationImportExport ---------------------------------------------------------------------

TDestinationImportExport::TDestinationImportExport(TImportExport& echange, std::shared_ptr<IPatience> patience,
                                                   THorlogeMs horloge)
    : FEchange(echange), FPatience(std::move(patience)), FHorloge(horloge ? std::move(horloge) : MaintenantMsLecteurSTS)
{
}

// The wrappers are held by pointer, so growth of FTables while a nested list opens its own table
// leaves the address held by the enclosing reader valid. A null result makes LireListe return an
// error.
ITableLecteurSTS* TDestinationImportExport::TableDuGenre(uint8_t genre)
{
    TTableImportExport* table = FEchange.TableDuGenre(genre);
    if (table == nullptr)
        return nullptr;
    for (auto& [g, lecteur] : FTables)
        if (g == genre) {
            lecteur->Lier(*table);
            return lecteur.get();
        }
    FTables.emplace_back(genre, std::make_unique<TTableLecteurSTS>(*table));
    return FTables.back().second.get();
}

bool TDestinationImportExport::TableExclue(uint8_t genre)
{
    return FEchange.TableExclue(NomClasseTableDuGenre(genre));
}

void TDestinationImportExport::Rapporter(uint8_t severite, const std::string& texte, bool montrer)
{
    FEchange.Rapporter(severite, texte, montrer);
    if (montrer && FPatience != nullptr && !texte.empty())
        FPatience->FixerTexteInfoProgression(texte);
    if (montrer)
        Pomper(false);
}

void TDestinationImportExport::RapporterErreur(const TErreurStatut* erreur)
{
    FEchange.RapporterErreur(erreur);
}

void TDestinationImportExport::Progresser()
{
    // Counted even without a progress window; the events are then left alone.
    ++FPosition;
    if (FPatience == nullptr)
        return;
    // The shown value stops at the maximum: with a maximum of 10, the twelfth step still shows 10.
    // A maximum of 0 means unknown and leaves the position unbounded.
    FPatience->FixerValeur(FMaximum > 0 ? std::min(FPosition, FMaximum) : FPosition);
    Pomper(false);
}

// Starts a new progression: a negative maximum counts as 0 and the position goes back to 0, so a
// second document read through the same destination does not add to the first.
void TDestinationImportExport::FixerMaximumProgression(int32_t maximum)
{
    FMaximum = maximum > 0 ? uint32_t(maximum) : 0;
    FPosition = 0;
    if (FPatience != nullptr) {
        FPatience->FixerValeurMin(0);
        FPatience->FixerValeurMax(FMaximum);
        FPatience->FixerValeur(0);
    }
}

// The pump is forced, so the full bar appears even when the last one ran less than 100 ms ago.
void TDestinationImportExport::TerminerProgression()
{
    if (FPatience != nullptr)
        FPatience->FixerValeur(FMaximum);
    Pomper(true);
}

std::string TDestinationImportExport::MessageMauvaisFichier(const std::string& racine)
{
    std::string message;
    FEchange.MessageMauvaisFichier(racine, message);
    return message;
}

// With a last pump at 1000 ms, a call at 1099 returns and one at 1100 processes the events.
// FPompee lets the first call through whatever the clock reads.
void TDestinationImportExport::Pomper(bool forcer)
{
    // Processing the events at every node would cost more than the reading itself.
    const int64_t maintenant = FHorloge();
    if (!forcer && FPompee && maintenant - FDernierePompe < IntervallePompeMs)
        return;
    // Both are set before the events are processed: a handler that reports or progresses in turn
    // finds the interval already running and does not pump again at once.
    FPompee = true;
    FDernierePompe = maintenant;
    TraiterMessagesAttente();
}

// ---- TXMLReader -------------------------------------------------------------------------------------

TXMLReader::TXMLReader(IDestinationLecteurSTS& destination) : FDestination(destination) {}

// A child reader is a local of its parent's LireListe, so the parent and the table pointer outlive
// it.
TXMLReader::TXMLReader(IDestinationLecteurSTS& destination, TXMLReader* parent, uint8_t genre, ITableLecteurSTS* table)
    : FDestination(destination), FParent(parent), FGenre(genre), FTable(table)
{
}

// LireArticle already clears the article on its way out; this gives back one still held if the
// reader ends in another way.
TXMLReader::~TXMLReader()
{
    if (FArticleCourant != nullptr && FArticleCourant->EstTransitoire())
        FArticleCourant->Rendre();
}

TXMLReader& TXMLReader::Racine()
{
    TXMLReader* r = this;
    while (r->FParent != nullptr)
        r = r->FParent;
    return *r;
}

std::string TXMLReader::CheminSchema()
{
    return (DossierDonneesInstallation() / "schema" / std::string(TFichierImportSTS::NomSchema)).string();
}

// Inside a kind the name is tried first as a child of the list, then as a child of the record,
// since the same reader walks both. An unknown name is reported with severity 1 and does not stop
// the reading.
TNatureElement TXMLReader::Classer(const std::string& nom, uint8_t& genre) const
{
    TGenreArticle g = AR_AUCUN;
    TNatureElement nature = neInconnu;
    if (FGenre == AR_AUCUN) {
        nature = TFichierImportSTS::NatureDansArticle(AR_AUCUN, nom, g);
    } else {
        nature = TFichierImportSTS::NatureDansListe(TGenreArticle(FGenre), nom, g);
        if (nature == neInconnu)
            nature = TFichierImportSTS::NatureDansArticle(TGenreArticle(FGenre), nom, g);
    }
    genre = g;
    if (nature != neInconnu)
        return nature;
    if (FGenre == AR_AUCUN)
        FDestination.Rapporter(1, Format("Noeud %s non connu", {nom}), false);
    else
        FDestination.Rapporter(1, Format("Table %s = Noeud %s non connu", {NomClasseTableDuGenre(FGenre), nom}), false);
    return neInconnu;
}

TErreurStatut* TXMLReader::Lire(const std::string& fichier)
{
    {
        // A size that cannot be read is no error here: the test is skipped and the loading that
        // follows deals with the file.
        std::error_code ec;
        const std::uintmax_t taille = fs::file_size(fichier, ec);
        if (!ec && taille > TailleMaximale)
            return new TErreurStatut(TraduireCleFormat("LecteurSTSFichierTropGrand", {fichier}),
                                     StatutSTS::ErreurAffichee);
    }
    std::unique_ptr<TDocumentXML> document;
    if (TErreurStatut* e = TUtilitaireXML::CreerDocument(document))
        return e;
    if (TErreurStatut* e = TUtilitaireXML::ChargerDocument(fichier, *document)) {
        e->Message += "\n" + TraduireCleFormat("LecteurSTSFichierEnCause", {fichier});
        return e;
    }
    TErreurStatut* erreur = nullptr;
    const std::string racine = document->DocumentElement() ? document->DocumentElement().Nom() : std::string();
    // The root name is tested before the schema, so that a document of another kind gets the
    // driver's message for that root instead of a schema error.
    if (racine != TFichierImportSTS::Racine) {
        std::string message = FDestination.MessageMauvaisFichier(racine);
        if (message.empty())
            message = TraduireCle("XMLReaderMauvaisFichier");
        erreur = new TErreurStatut(message, StatutSTS::ErreurAffichee);
    } else {
        erreur = TUtilitaireXML::ValiderDocument(*document, CheminSchema());
    }
    if (erreur != nullptr) {
        FDestination.Rapporter(2, "Les données ne sont pas valides.", true);
        // The reason (the schema's first error and its line, or the schema missing) follows on a line of its own.
        erreur->Message = "Les données ne sont pas valides.\n" + erreur->Message + "\n" +
                          TraduireCleFormat("LecteurSTSFichierEnCause", {fichier});
        return erreur;
    }
    FDestination.Rapporter(0, "Les données sont valides.", true);
    // The exchange takes the date of a file that passed validation; a refused one leaves it
    // untouched.
    FDestination.FixerDateFichier(TFile::DateModification(fichier));
    return LireDocument(*document);
}

// Expects a document whose structure is already checked. The progress is brought to its end on
// success alone; after an error it stays where the reading stopped.
TErreurStatut* TXMLReader::LireDocument(TDocumentXML& document)
{
    TNoeudXML racine = document.DocumentElement();
    if (!racine)
        return new TErreurStatut(TraduireCle("XMLReaderMauvaisFichier"), StatutSTS::ErreurAffichee);
    int32_t nombre = 0;
    TUtilitaireXML::CompterNoeuds(racine, nombre);
    FDestination.FixerMaximumProgression(nombre);
    FRefus = 0;
    TErreurStatut* erreur = ParcourirSansException(racine, false, nullptr);
    // Refused records are dropped during the walk, which can therefore end without error. With 3
    // refusals among 500 records the other 497 stay in the tables, yet the result is an error.
    if (erreur == nullptr && FRefus > 0)
        erreur = new TErreurStatut(TraduireCleFormat("LecteurSTSEnregistrementsRefuses", {FRefus}),
                                   StatutSTS::ErreurAffichee);
    if (erreur == nullptr)
        FDestination.TerminerProgression();
    return erreur;
}

// Wraps the walk of the document and of each list. A single record read by LireListe has no catch
// of its own: its exception goes up to the nearest enclosing list.
TErreurStatut* TXMLReader::ParcourirSansException(TNoeudXML noeud, bool attributs, std::vector<TDiffere>* differes)
{
    // A walk stopped by an exception ends with an error: the tables hold only part of the file.
    try {
        return Parcourir(noeud, attributs, differes);
    } catch (const std::exception& e) {
        const std::string message =
            TraduireCleFormat("LecteurSTSLectureInterrompue", {noeud.Nom(), TexteException(e)});
        FDestination.Rapporter(2, message, false);
        // Counted on the root because an enclosing record's error may be dropped by the walk above
        // it; the count still makes LireDocument fail.
        ++Racine().FRefus;
        return new TErreurStatut(message, StatutSTS::ErreurAffichee);
    }
}

// Gives null or an error the caller owns. With `attributs` the element's attributes are read as
// fields first; with `differes` the lists met are put aside for the caller instead of being read
// at once.
TErreurStatut* TXMLReader::Parcourir(TNoeudXML noeud, bool attributs, std::vector<TDiffere>* differes)
{
    // An excluded kind leaves its elements unread and gives no error.
    if (FTable != nullptr && FDestination.TableExclue(FGenre))
        return nullptr;
    if (attributs) {
        for (xmlAttrPtr a = noeud.Noeud()->properties; a != nullptr; a = a->next) {
            FDestination.Progresser();
            const std::string nom = reinterpret_cast<const char*>(a->name);
            TErreurStatut* e = nullptr;
            uint8_t genre = 0;
            if (Classer(nom, genre) == neChamp) {
                xmlChar* valeur = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
                const std::string texte = valeur != nullptr ? reinterpret_cast<const char*>(valeur) : "";
                xmlFree(valeur);
                e = LireChamp(nom, texte);
            } else {
                FDestination.Rapporter(1, Format("Attribut non géré %s", {nom}), false);
            }
            if (e == nullptr)
                continue;
            std::unique_ptr<TErreurStatut> garde(e);
            RapporterUneFois(e);
            // A pure warning on an attribute is reported and the next attribute read; anything
            // stronger goes up and ends the record.
            if (e->EstAvertissement() && !e->EstErreur()) {
                Abandonner(garde);
                continue;
            }
            return garde.release();
        }
    }
    for (TNoeudXML fils : noeud.Fils()) {
        // The count before the walk takes every node, the texts between elements too.
        FDestination.Progresser();
        if (!fils.EstElement())
            continue;
        uint8_t genre = 0;
        const TNatureElement nature = Classer(fils.Nom(), genre);
        TErreurStatut* e = nullptr;
        switch (nature) {
        case neTable:
        case neTableArticle:
            // A record's inner lists wait until the record itself has been added, as their
            // articles take it as parent.
            if (differes != nullptr)
                differes->push_back({fils, nature, genre});
            else
                e = LireListe(fils, genre, nature == neTableArticle);
            break;
        case neArticle:
            // A record inside the record being read is no record of the file's structure.
            if (FArticleCourant != nullptr)
                FDestination.Rapporter(1, Format("Table %s = Noeud %s non connu", {NomClasseTableDuGenre(FGenre), fils.Nom()}),
                                       false);
            else
                e = LireArticle(fils);
            break;
        // A group has no table of its own: the same reader goes through its children, with the
        // same kind and the same current article.
        case neGroupe:
            e = Parcourir(fils, false, nullptr);
            break;
        case neChamp:
            e = LireChamp(fils.Nom(), TexteNoeudSTS(fils));
            break;
        // None of these gives data to read; Classer has already reported the unknown ones.
        case neRacine:
        case neInconnu:
        case neDansParent:
        case neConstante:
            break;
        }
        if (e == nullptr)
            continue;
        std::unique_ptr<TErreurStatut> garde(e);
        RapporterUneFois(e);
        if ((e->Statut & StatutArretLecteurSTS) != 0)
            return garde.release();
        // A failed record costs that record and the walk takes the next one; a field's pure
        // warning costs nothing more. Errors of a list or a group, and real errors of a field, go
        // up.
        if (nature == neArticle || (nature == neChamp && e->EstAvertissement() && !e->EstErreur())) {
            Abandonner(garde);
            continue;
        }
        return garde.release();
    }
    return nullptr;
}

void TXMLReader::RapporterUneFois(const TErreurStatut* erreur)
{
    // An error goes up through the walks of every enclosing element: the summary takes it once.
    TXMLReader& racine = Racine();
    if (racine.FDernierRapporte == erreur)
        return;
    racine.FDernierRapporte = erreur;
    FDestination.RapporterErreur(erreur);
}

// The remembered address is cleared before the error is freed: a later error allocated at the same
// address would otherwise pass for one already reported and be left out of the summary.
void TXMLReader::Abandonner(std::unique_ptr<TErreurStatut>& erreur)
{
    TXMLReader& racine = Racine();
    if (racine.FDernierRapporte == erreur.get())
        racine.FDernierRapporte = nullptr;
    erreur.reset();
}

// A name without a field number is reported and skipped. A field outside a record throws, which
// ends the walk of the enclosing list in ParcourirSansException.
TErreurStatut* TXMLReader::LireChamp(const std::string& nom, const std::string& texte)
{
    const int32_t numero = TFichierImportSTS::NumeroChamp(TGenreArticle(FGenre), nom);
    if (numero < 0) {
        FDestination.Rapporter(1, Format("Champ sans correspondant %s", {nom}), false);
        return nullptr;
    }
    // A field met where no record is being read (directly in a list) has no article to go to.
    if (FArticleCourant == nullptr)
        throw Exception(TraduireCleFormat("LecteurSTSChampHorsArticle", {nom}));
    return FArticleCourant->Convertir(numero, texte);
}

// Opens a child reader on the kind's table. With `unique` the element is itself the record;
// otherwise it is a list whose children are walked.
TErreurStatut* TXMLReader::LireListe(TNoeudXML noeud, uint8_t genre, bool unique)
{
    ITableLecteurSTS* table = FDestination.TableDuGenre(genre);
    if (table == nullptr) {
        const std::string message = Format("La Table %s n'est pas ouverte", {noeud.Nom()});
        FDestination.Rapporter(2, message, false);
        return new TErreurStatut(message, StatutSTS::Erreur);
    }
    // Just the lists read by the root reader are announced to the user; nested ones would repeat
    // the message for each record.
    const bool racine = FParent == nullptr && FGenre == AR_AUCUN;
    if (racine && !unique)
        FDestination.Rapporter(0, Format("Lecture des données %s.", {noeud.Nom()}), true);
    TErreurStatut* erreur = nullptr;
    {
        TXMLReader fils(FDestination, this, genre, table);
        if (unique) {
            // The exclusion is tested here because LireArticle would create and add an article
            // before any walk could skip it.
            if (!FDestination.TableExclue(genre))
                erreur = fils.LireArticle(noeud);
        } else {
            erreur = fils.ParcourirSansException(noeud, false, nullptr);
        }
    }
    if (racine && !unique)
        FDestination.Rapporter(0, Format("-> %d informations de type %s lues.", {table->NombreArticlesLus(), noeud.Nom()}),
                               true);
    // A failed single record is treated like a failed record of a list: reported, then dropped so
    // that its siblings are read. A stop or a cancellation still goes up.
    if (unique && erreur != nullptr && (erreur->Statut & StatutArretLecteurSTS) == 0) {
        RapporterUneFois(erreur);
        std::unique_ptr<TErreurStatut> garde(erreur);
        Abandonner(garde);
        return nullptr;
    }
    return erreur;
}

// The order matters: parent and driver set, link to the parent, attributes and fields,
// AvantCreation, addition to the table, then the inner lists put aside.
TErreurStatut* TXMLReader::LireArticle(TNoeudXML noeud)
{
    if (FTable == nullptr)
        return nullptr;
    auto* article = dynamic_cast<TArticleEchangeSTS*>(TArticle::ObtenirArticle(FTable->ClasseArticle(), nullptr, PositionAucune));
    if (article == nullptr)
        throw Exception(Format("La classe d'articles de la table %s n'est pas celle d'un article STS-Web",
                               {NomClasseTableDuGenre(FGenre)}));
    FArticleCourant = article;
    article->ArticleParent = FParent != nullptr ? FParent->FArticleCourant : nullptr;
    article->Echange = FDestination.Echange();
    // Whatever the way out, the reader holds no article after the record.
    struct TRendre {
        TXMLReader& Lecteur;
        ~TRendre()
        {
            // An article that is no longer transitory is not given back, just let go.
            if (Lecteur.FArticleCourant != nullptr && Lecteur.FArticleCourant->EstTransitoire())
                Lecteur.FArticleCourant->Rendre();
            Lecteur.FArticleCourant = nullptr;
        }
    } rendre{*this};

    if (TErreurStatut* e = article->LierAuParent())
        return e;
    std::vector<TDiffere> differes;
    if (TErreurStatut* e = Parcourir(noeud, true, &differes)) {
        FDestination.Rapporter(2, Format("Erreur lors la lecture de l'article %s", {TexteXMLBorneSTS(noeud)}), true);
        return e;
    }
    // Sees the fields filled but none of the record's inner lists, which are read after the
    // addition.
    if (TErreurStatut* e = article->AvantCreation())
        return e;
    if (!FTable->AjouterArticleLu(*article)) {
        // A record refused by a unique index is an error of the summary, and the import fails at its end.
        ++Racine().FRefus;
        return new TErreurStatut(TraduireCleFormat("LecteurSTSEnregistrementRefuse", {TexteXMLBorneSTS(noeud)}),
                                 StatutSTS::ErreurAffichee);
    }
    // The record is still the current article here, so the child readers take it as parent. A
    // refused record has returned above and its inner lists are not read.
    for (const TDiffere& d : differes) {
        TErreurStatut* e = LireListe(d.Noeud, d.Genre, d.Nature == neTableArticle);
        if (e != nullptr) {
            FDestination.Rapporter(2, "Erreur lors de lecture de tables filles", false);
            return e;
        }
    }
    return nullptr;
}
