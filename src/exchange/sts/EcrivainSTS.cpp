/*
 * Writes the exchange's tables as an XML document through a tree of writers, one per element name.
 * TStructureExportSTSWeb builds the tree from a list of element and parent pairs, and each writer
 * takes its behaviour from a table of definitions. Ecrire starts at the root and descends: a
 * writer adds its node, writes the fields of its articles, then hands node and article to its
 * children, which list the articles belonging to that one. The first real error climbs back up and
 * stops the export before anything is saved.
 */
#include "exchange/sts/EcrivainSTS.h"

#include "exchange/sts/TablesSTS.h"
#include "framework/base/Format.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <filesystem>

namespace {

using TA = TAssociationIDChampNomBalise;

// What a writer copies at construction. Nature chooses the branch taken in EcrireDans, Genre the
// table its articles come from, and Constante is the text of an element that has no table.
struct TDefinitionEcrivainSTS {
    std::string_view Nom;
    uint8_t Nature;
    uint8_t Genre;
    std::vector<TA> Champs;
    std::string_view Constante;
    bool SupprimerSiVide;
};

// The elements that are not plain groupings, with the fields of their articles in writing order.
const std::vector<TDefinitionEcrivainSTS>& DefinitionsEcrivainsSTS()
{
    // A name missing from this list, such as PARAMETRES or SERVICES, becomes a plain grouping.
    // COURS_RATTACHES is a grouping too, listed for its last flag, which removes it when empty.
    // The neDansParent entries create no node of their own: their fields go straight into the node
    // above, which is why the field bears the element's name.
    static const std::vector<TDefinitionEcrivainSTS> definitions = {
        {"EDT_STS", neRacine, AR_AUCUN, {}, {}, false},
        {"UAJ", neDansParent, AR_UAJ, {TA("UAJ", true, false, 0)}, {}, false},
        {"ANNEE_SCOLAIRE", neDansParent, AR_ANNEE_SCOLAIRE, {TA("ANNEE_SCOLAIRE", true, false, 0)}, {}, false},
        {"APPLICATION_SOURCE", neConstante, AR_AUCUN, {}, "EDITEUR_PRIVE", false},
        {"HORAIRE",
         neArticle,
         AR_HORAIRE,
         {TA("JOUR", false, true, 0), TA("DEBUT_COURS", true, false, 1), TA("FIN_COURS", true, false, 2)},
         {},
         false},
        {"ALTERNANCE",
         neArticle,
         AR_ALTERNANCE,
         {TA("CODE", false, true, 0), TA("LIBELLE_COURT", true, false, 1), TA("LIBELLE_LONG", true, false, 2)},
         {},
         false},
        {"DATE_DEBUT_SEMAINE", neDansParent, AR_SEMAINE, {TA("DATE_DEBUT_SEMAINE", true, false, 1)}, {}, false},
        {"INDIVIDU", neArticle, AR_INDIVIDU, {TA("ID", false, true, 1)}, {}, false},
        {"INDEMNITE",
         neArticle,
         AR_INDEMNITE,
         {TA("CODE_STRUCTURE", true, false, 1), TA("MEFSTAT4", true, false, 2)},
         {},
         false},
        {"ARE", neArticle, AR_ARE, {TA("CODE_ARE", true, false, 1), TA("HEURES", true, false, 2)}, {}, false},
        {"DIVISION", neArticle, AR_DIVISION, {TA("CODE", false, true, 0)}, {}, false},
        {"GROUPE",
         neArticle,
         AR_GROUPE,
         {TA("CODE", false, true, 0), TA("LIBELLE_LONG", true, false, 1), TA("EFFECTIF_PREVU", true, false, 2),
          TA("EFFECTIF_MAX_EDT", true, false, 4), TA("CODE_CONTRAT", false, false, 5)},
         {},
         false},
        {"DIVISION_APPARTENANCE",
         neArticle,
         AR_DIVISION_APPARTENANCE,
         {TA("CODE", false, true, 0), TA("EFFECTIF_PREVU", true, false, 2)},
         {},
         false},
        {"SERVICE",
         neArticle,
         AR_SERVICE,
         {TA("CODE_MATIERE", false, true, 0), TA("CODE_MOD_COURS", false, true, 1),
          TA("HEURES_STRUCTURE", true, false, 4), TA("CO_ENS", true, false, 5)},
         {},
         false},
        {"ENSEIGNANT",
         neArticle,
         AR_ENSEIGNANT,
         {TA("TYPE", false, true, 1), TA("ID", false, true, 2), TA("HEURES_AGENT", true, false, 3),
          TA("TAUX_PONDERATION", false, false, 4)},
         {},
         false},
        {"COURS_RATTACHES", neGroupe, AR_AUCUN, {}, {}, true},
        {"COURS",
         neArticle,
         AR_COURS,
         {TA("CODE_ALTERNANCE", true, false, 1), TA("JOUR", true, false, 2), TA("HEURE_DEBUT", true, false, 3),
          TA("DUREE", true, false, 4), TA("CODE_MATIERE_ETABLISSEMENT", false, false, 5),
          TA("CODE_SALLE", false, false, 6)},
         {},
         false},
    };
    return definitions;
}

// The failure, with the element and the article it happened in, so that the user knows which record is at fault.
TErreurStatut* ErreurDansElementSTS(TErreurStatut* erreur, const std::string& element, int32_t article)
{
    // Letting null through allows a call to be wrapped directly, whether it failed or not. The
    // same error object is returned with a longer message, so ownership simply passes on. Callers
    // do not wrap what comes back from child writers, so the message names the innermost element.
    if (erreur == nullptr)
        return nullptr;
    erreur->Message = article > 0
                          ? TraduireCleFormat("EcrivainSTSErreurArticle", {erreur->Message, element, int64_t(article)})
                          : TraduireCleFormat("EcrivainSTSErreurElement", {erreur->Message, element});
    return erreur;
}

TXMLWriter* TrouverOuCreerEcrivainSTS(std::vector<TXMLWriter*>& connus, TImportExport& echange, std::string_view nom)
{
    // One writer per name: an element listed under two parents is a single object shared by both.
    for (TXMLWriter* e : connus)
        if (e->NomBalise == nom)
            return e;
    auto* e = new TXMLWriter(echange, nullptr, std::string(nom));
    connus.push_back(e);
    return e;
}

} // namespace

const std::vector<TPaireStructureSTS>& StructureEDTSTS()
{
    // Among pairs with the same parent, the order here is the order of the elements in the file,
    // since children are written as they were attached. SERVICES appears twice, under DIVISION and
    // under GROUPE, and everything below it is described once for both.
    static const std::vector<TPaireStructureSTS> paires = {
        {"EDT_STS", ""},
        {"PARAMETRES", "EDT_STS"},
        {"DONNEES", "EDT_STS"},
        {"UAJ", "PARAMETRES"},
        {"ANNEE_SCOLAIRE", "PARAMETRES"},
        {"APPLICATION_SOURCE", "PARAMETRES"},
        {"HORAIRES", "DONNEES"},
        {"ALTERNANCES", "DONNEES"},
        {"INDIVIDUS", "DONNEES"},
        {"STRUCTURE", "DONNEES"},
        {"HORAIRE", "HORAIRES"},
        {"ALTERNANCE", "ALTERNANCES"},
        {"SEMAINES", "ALTERNANCE"},
        {"DATE_DEBUT_SEMAINE", "SEMAINES"},
        {"INDIVIDU", "INDIVIDUS"},
        {"DIVISIONS", "STRUCTURE"},
        {"GROUPES", "STRUCTURE"},
        {"INDEMNITES", "INDIVIDU"},
        {"ARES", "INDIVIDU"},
        {"DIVISION", "DIVISIONS"},
        {"GROUPE", "GROUPES"},
        {"INDEMNITE", "INDEMNITES"},
        {"ARE", "ARES"},
        {"SERVICES", "DIVISION"},
        {"DIVISIONS_APPARTENANCE", "GROUPE"},
        {"SERVICES", "GROUPE"},
        {"SERVICE", "SERVICES"},
        {"ENSEIGNANTS", "SERVICE"},
        {"DIVISION_APPARTENANCE", "DIVISIONS_APPARTENANCE"},
        {"ENSEIGNANT", "ENSEIGNANTS"},
        {"COURS_RATTACHES", "ENSEIGNANT"},
        {"COURS", "COURS_RATTACHES"},
    };
    return paires;
}

bool CheminExportSTSAdmis(const std::string& fichier)
{
    // The test bears on the last component of the path: "exports/" is refused for its empty name,
    // and "a..b.xml" for its two dots.
    const std::string nom = std::filesystem::path(fichier).filename().string();
    return !nom.empty() && nom.find('\\') == std::string::npos && nom.find("..") == std::string::npos;
}

TXMLWriter::TXMLWriter(TImportExport& echange, TXMLWriter* parent, std::string nom)
    : Echange(echange), NomBalise(std::move(nom)), Nature(neGroupe)
{
    if (parent != nullptr)
        Parents.push_back(parent);
    // The writer stays a grouping with no table unless a definition bears its name. The parent's
    // list of children is not changed here; AjouterEnfant is what links both sides.
    for (const TDefinitionEcrivainSTS& d : DefinitionsEcrivainsSTS())
        if (d.Nom == NomBalise) {
            Nature = d.Nature;
            Genre = d.Genre;
            Champs = d.Champs;
            TexteConstant = std::string(d.Constante);
            SupprimerSiVide = d.SupprimerSiVide;
            break;
        }
}

TXMLWriter::~TXMLWriter()
{
    // A child is freed by the last of its parents to go. SERVICES survives the destruction of
    // DIVISION because GROUPE is still in its list, and is deleted with GROUPE. Writers in the
    // tree must therefore be allocated with new and not deleted elsewhere.
    for (TXMLWriter* enfant : Enfants) {
        std::erase(enfant->Parents, this);
        if (enfant->Parents.empty())
            delete enfant;
    }
}

void TXMLWriter::AjouterEnfant(TXMLWriter* enfant)
{
    if (enfant == nullptr)
        return;
    // Both lists must change together: the destructor relies on Parents to know when a child is no
    // longer held.
    Enfants.push_back(enfant);
    enfant->Parents.push_back(this);
}

// Adds up whole tables, whatever will really be exported, and counts a shared branch once per
// path. Ten services, reachable through DIVISION and through GROUPE, add 20 steps. The total is
// thus a scale for the progress display, not the number of elements written.
int32_t TXMLWriter::NombreEtapes() const
{
    int32_t n = 0;
    if (Genre != AR_AUCUN)
        if (TTableImportExport* table = Echange.TableDuGenre(Genre))
            n = table->NombreArticles();
    for (const TXMLWriter* enfant : Enfants)
        n += enfant->NombreEtapes();
    return n;
}

void TXMLWriter::Progresser()
{
    if (Patience != nullptr)
        Patience->Avancer(1);
}

void TXMLWriter::DonnerPatience(const std::shared_ptr<IPatience>& patience)
{
    Patience = patience;
    // Hands the same progress object to the whole branch, so the children must already be attached
    // when this is called.
    for (TXMLWriter* enfant : Enfants)
        enfant->DonnerPatience(patience);
}

// Returns null on success, otherwise an error that the caller must free. The document is built in
// memory and saved last, so a failure while writing the elements leaves an existing file
// untouched.
TErreurStatut* TXMLWriter::Ecrire(const std::string& fichier)
{
    if (!CheminExportSTSAdmis(fichier))
        return new TErreurStatut(TraduireCleFormat("EcrivainSTSCheminRefuse", {fichier}), StatutSTS::ErreurAffichee);
    TStructureExportSTSWeb structure(Echange);
    std::unique_ptr<TDocumentXML> document;
    if (TErreurStatut* e = TUtilitaireXML::CreerDocument(document))
        return e;
    TNoeudXML racine = TUtilitaireXML::InitialiserDocument(*document, NomBalise, "ISO-8859-15", "1.0");
    // The tree is built on the first call and reused by later ones. This must come before the
    // progress object is handed out and the steps are counted, as both go through the children.
    if (Enfants.empty())
        structure.Construire(*this);
    DonnerPatience(Patience);
    if (Patience != nullptr) {
        Patience->FixerValeur(0);
        Patience->FixerValeurMin(0);
        Patience->FixerValeurMax(uint32_t(NombreEtapes()));
        Patience->FixerTexteInfoProgression("Ecriture fichier XML");
    }
    Echange.Rapporter(0, "Début traitement écriture", false);
    TErreurStatut* erreur = EcrireDans(racine, nullptr);
    // Sets the display to its maximum, since articles that are not exported do not advance it.
    // This is done on failure too.
    if (Patience != nullptr)
        Patience->FixerValeur(uint32_t(NombreEtapes()));
    if (erreur != nullptr)
        return erreur;
    try {
        document->EnregistrerFichier(fichier);
    } catch (const EXMLError&) {
        return new TErreurStatut(Format("Erreur d'ecriture du fichier %s", {fichier}), StatutSTS::ErreurAffichee);
    }
    Echange.Rapporter(0, Format("Sauvegarde fichier dans %s", {fichier}), false);
    return nullptr;
}

TErreurStatut* TXMLWriter::EcrireEnfants(TNoeudXML noeud, TArticleEchangeSTS* parent)
{
    // Stops at the first child that fails; the siblings after it are not written.
    for (TXMLWriter* enfant : Enfants)
        if (TErreurStatut* e = enfant->EcrireDans(noeud, parent))
            return e;
    return nullptr;
}

// `parent` is the nearest article above, or null near the root. Groupings pass it on unchanged:
// DIVISION gives its article to SERVICES, which gives it to SERVICE, so that the right services
// are listed.
TErreurStatut* TXMLWriter::EcrireDans(TNoeudXML noeud, TArticleEchangeSTS* parent)
{
    ArticleDuParent = parent;
    switch (Nature) {
    case neRacine:
        // The root node was already created with the document, so the children go straight into
        // it.
        return EcrireEnfants(noeud, parent);
    case neGroupe: {
        TNoeudXML groupe;
        if (TErreurStatut* e = TUtilitaireXML::AjouterNoeud(noeud, NomBalise, groupe))
            return ErreurDansElementSTS(e, NomBalise, parent != nullptr ? parent->Numero() : 0);
        if (TErreurStatut* e = EcrireEnfants(groupe, parent))
            return e;
        // Emptiness can be judged only after the children have run. An ENSEIGNANT with no course
        // to write thus ends up without a COURS_RATTACHES element.
        if (SupprimerSiVide && groupe.Fils().empty())
            return ErreurDansElementSTS(TUtilitaireXML::SupprimerElement(groupe), NomBalise, 0);
        return nullptr;
    }
    case neConstante:
        return ErreurDansElementSTS(TUtilitaireXML::AjouterElement(noeud, NomBalise, TexteConstant), NomBalise, 0);
    // Both neArticle and neDansParent come here; EcrireArticles tells them apart when it chooses
    // the node.
    default:
        return EcrireArticles(noeud, parent);
    }
}

TErreurStatut* TXMLWriter::EcrireArticles(TNoeudXML noeud, TArticleEchangeSTS* parent)
{
    TTableImportExport* table = Echange.TableDuGenre(Genre);
    if (table == nullptr)
        return ErreurDansElementSTS(new TErreurStatut("Table non chargée", StatutSTS::Erreur), NomBalise, 0);
    std::vector<int32_t> numeros;
    // Below an article, only its own children are listed; without one, the whole table is taken in
    // its order.
    if (parent != nullptr)
        table->ListerFils(*parent, numeros);
    else
        numeros = NumerosDansLOrdre(*table, 0);
    for (const int32_t numero : numeros) {
        auto* article = dynamic_cast<TArticleEchangeSTS*>(table->Article(numero));
        if (article == nullptr)
            continue;
        article->Echange = &Echange;
        TErreurStatut* erreur = nullptr;
        const bool aExporter = article->EstAExporter(erreur);
        // A mere warning from the export test is freed and forgotten, and the article is still
        // written if the test said yes. A real error is kept and ends the loop below.
        if (erreur != nullptr && !erreur->EstErreur()) {
            delete erreur;
            erreur = nullptr;
        }
        if (erreur == nullptr && aExporter) {
            // The target is the node above, replaced by a new one for neArticle. Fields come first
            // and child elements after, and each step runs only if the previous one succeeded.
            TNoeudXML cible = noeud;
            if (Nature == neArticle)
                erreur = ErreurDansElementSTS(TUtilitaireXML::AjouterNoeud(noeud, NomBalise, cible), NomBalise, numero);
            if (erreur == nullptr)
                erreur = EcrireChamps(*article, cible);
            if (erreur == nullptr)
                erreur = EcrireEnfants(cible, article);
        }
        // Done before the error is returned, so a transient record is handed back on failure as
        // well as on success, and only after its children have finished using it.
        if (article->EstTransitoire())
            article->Rendre();
        if (erreur != nullptr)
            return erreur;
    }
    return nullptr;
}

TErreurStatut* TXMLWriter::EcrireChamps(TArticleEchangeSTS& article, TNoeudXML noeud)
{
    // One step per article written, counted before its fields.
    Progresser();
    for (const TAssociationIDChampNomBalise& champ : Champs) {
        std::string texte;
        // The holder frees a result that is only a warning, in which case the text obtained is
        // written all the same. A real error is released from it and passed to the caller.
        std::unique_ptr<TErreurStatut> resultat(article.GetValeurAttribut(champ.NumeroChamp, texte));
        if (resultat != nullptr && resultat->EstErreur())
            return ErreurDansElementSTS(resultat.release(), champ.NomBalise, article.Numero());
        // An optional field is left out when the article says it holds its default value; a
        // mandatory one is written even then. Any error from that question is freed, and the
        // boolean alone decides.
        if (!champ.Obligatoire) {
            TErreurStatut* inconnu = nullptr;
            const bool parDefaut = article.EstValeurParDefautParNumeroChamp(champ.NumeroChamp, inconnu);
            delete inconnu;
            if (parDefaut)
                continue;
        }
        TErreurStatut* e = champ.EnAttribut ? TUtilitaireXML::AjouterAttribut(noeud, champ.NomBalise, texte)
                                            : TUtilitaireXML::AjouterElement(noeud, champ.NomBalise, texte);
        if (e != nullptr)
            return ErreurDansElementSTS(e, champ.NomBalise, article.Numero());
    }
    return nullptr;
}

void TStructureExportSTSWeb::Construire(TXMLWriter& racine)
{
    // The root is put in the list first so that the pairs naming EDT_STS find it instead of
    // creating a second writer; it must therefore bear that name. The other writers are allocated
    // here and freed through the root's destructor.
    std::vector<TXMLWriter*> connus{&racine};
    for (const TPaireStructureSTS& paire : StructureEDTSTS()) {
        TXMLWriter* element = TrouverOuCreerEcrivainSTS(connus, FEchange, paire.Element);
        // The pair without a parent is the root itself, which has nothing to be attached to.
        if (paire.Parent.empty())
            continue;
        TrouverOuCreerEcrivainSTS(connus, FEchange, paire.Parent)->AjouterEnfant(element);
    }
}
