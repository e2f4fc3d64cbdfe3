/*
 * Loads, saves, merges and catalogues letters, each file being a fixed binary header followed by
 * RTF. Reading goes from Charger to LireOctets, which checks the header, fills the Qt document and
 * brings older versions up to 102; a refusal passes through Refuser, which leaves a reason in
 * FErreur and an empty document. Writing goes through Enregistrer, which picks a free name when it
 * is given a bare extension. Templates and sent letters live in two folders, and the name's ending
 * decides which. The functions at the end keep the catalogue's current record in step with the
 * template files.
 */
#include "publication/gfx/WinCourrier.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Traces.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "platform/EcritureSure.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"
#include "platform/TexteAscii.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/EcrivainRTF.h"
#include "publication/gfx/LecteurRTF.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace wincourrier {
namespace {

// An inch has 1440 twips and 2.54 cm, hence 1440 / 2.54 = 566.929.
constexpr double TwipsParCentimetre = 566.929;
// In the list given to RemplacerBaliseParSuite, this entry stands for a line break instead of a
// tag name.
const std::string BaliseLigne = "\r\n";

std::string Majuscules(std::string_view s) { return MajusculesAscii(s); }

// The comparison ignores ASCII case for the name alone: fin must already be in capitals, or
// nothing matches.
bool FinitPar(std::string_view nom, std::string_view fin)
{
    return nom.size() >= fin.size() && Majuscules(nom.substr(nom.size() - fin.size())) == fin;
}

// True when the name is a bare extension, which Enregistrer takes as a request for the next
// archive number.
bool ExtensionArchiveSeule(std::string_view nom)
{
    const std::string m = Majuscules(nom);
    return m == ".ACO" || m == ".ACP" || m == ".ACR";
}

bool NomArchive(std::string_view nom) { return FinitPar(nom, "ACO") || FinitPar(nom, "ACP") || FinitPar(nom, "ACR"); }

fs::path CheminDe(std::string_view nom, bool archive)
{
    return fs::path(archive ? DossierCourriersEnvoyes() : DossierCourrier()) / std::string(nom);
}

// The name taken for this process alone: created empty, never over a file there (another user writing in the
// same folder gets the next one).
bool Reserver(const fs::path& chemin)
{
    // With O_EXCL the test and the creation are one step, so two processes cannot both obtain the
    // name. After a failure errno must reach PremierNomLibre untouched, since EEXIST there means
    // "try the next name" and another value means "stop".
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Pads to eight digits: 123 with ".ACP" gives "00000123.ACP". The min keeps the subtraction from
// wrapping round if a number were longer than eight digits.
std::string NomNumero(uint32_t n, const std::string& extension)
{
    std::string chiffres = std::to_string(n);
    return std::string(8 - std::min<size_t>(8, chiffres.size()), '0') + chiffres + extension;
}

// The archives of that extension: names of eight digits before their first dot.
uint32_t DernierNumeroArchive(const std::string& extension)
{
    // Stays 0 when the folder is empty or cannot be listed, so numbering then starts at 1.
    uint32_t dernier = 0;
    std::error_code e;
    for (fs::directory_iterator it(DossierCourriersEnvoyes(), e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        if (!FinitPar(nom, extension))
            continue;
        const std::string tete = nom.substr(0, nom.find('.'));
        // Eight digits give at most 99999999, so stoul cannot throw here and the result fits in 32
        // bits.
        if (tete.size() != 8 || !std::all_of(tete.begin(), tete.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        dernier = std::max(dernier, uint32_t(std::stoul(tete)));
    }
    return dernier;
}

std::string TitreDeFichier(std::string_view titre) { return NomDeFichierDuTitre(octets::Utf8Prefix(titre, 40)); }

// The candidates of a free name in their order; `reserver` takes the first that can be had, and stops at a
// folder where none can be created (errno says why).
std::string PremierNomLibre(bool archive, uint8_t genre, std::string_view titre, bool reserver)
{
    std::string pris;
    // 1 the name is had, 0 try the next, -1 stop.
    auto essayer = [&](const std::string& nom) {
        // With reserver the candidate is created on disk at once; without it the name is merely
        // looked up, and another process may take it before it is used.
        std::error_code e;
        if (reserver ? Reserver(CheminDe(nom, archive)) : !fs::exists(CheminDe(nom, archive), e)) {
            pris = nom;
            return 1;
        }
        // errno means something here only after a failed Reserver, hence the test of reserver
        // first.
        return reserver && errno != EEXIST ? -1 : 0;
    };
    if (archive) {
        const std::string extension = TWinCourrier::ExtensionArchive(genre);
        // Numbering continues after the highest number present, so gaps are not filled: with
        // 00000001 and 00000007 there, the next is 00000008. Once 99999999 exists the loop does
        // not run and the result is empty.
        for (uint32_t n = DernierNumeroArchive(extension) + 1; n <= 99999999; ++n)
            if (essayer(NomNumero(n, extension)) != 0)
                return pris;
        return "";
    }
    // A title with nothing a file name keeps would give a hidden ".COU".
    const std::string base = TitreDeFichier(titre).empty() ? "Lettre" : TitreDeFichier(titre);
    // One hundred candidates: for a base "Lettre", Lettre.COU, then Lettre-1.COU up to
    // Lettre-99.COU. An empty result means that all are taken or, when reserving, that creation
    // failed.
    for (int i = 0; i <= 99; ++i)
        if (essayer((i == 0 ? base : base + "-" + std::to_string(i)) + ".COU") != 0)
            return pris;
    return "";
}

} // namespace
} // namespace wincourrier

using namespace wincourrier;

// ---- header

std::string EcrireEnteteCourrier(const TEnteteCourrier& entete)
{
    // The fields go out one by one in the order LireEnteteCourrier reads them, so a change here
    // needs the same change there. The total must stay TailleEnteteCourrier bytes, because
    // LireOctets skips exactly that many to reach the RTF.
    std::vector<uint8_t> o;
    o.reserve(TailleEnteteCourrier);
    octets::ByteWriter w(o);
    // The version written is 102 whatever entete.Version holds, since the layout below is that of
    // 102.
    w.I32(102);
    w.Bytes(entete.Reserve.data(), entete.Reserve.size());
    w.ShortString(entete.Libelle, 40);
    w.U8(entete.GenreDestinataire);
    w.U8(entete.Categorie);
    w.Bool(entete.AvecEntete);
    w.Bool(entete.AvecCadreAdresse);
    w.Zeros(3);
    w.F64(entete.DateCreation);
    w.Bool(entete.Modifiable);
    w.Zeros(7);
    return std::string(o.begin(), o.end());
}

// Fills a local header and copies it out at the very end, so on failure entete and debut keep
// their values and erreur alone is set. debut receives the offset where the RTF starts.
bool LireEnteteCourrier(std::span<const uint8_t> octets, TEnteteCourrier& entete, size_t& debut, std::string& erreur)
{
    octets::ByteReader r(octets);
    TEnteteCourrier e;
    // The version comes first because it decides the length of the rest.
    if (!r.I32(e.Version)) {
        erreur = "l'en-tête s'arrête avant le champ Version";
        return false;
    }
    if (e.Version != 100 && e.Version != 101 && e.Version != 102) {
        erreur = "le champ Version vaut " + std::to_string(e.Version) + " (100, 101 ou 102 attendu)";
        return false;
    }
    const bool v100 = e.Version == 100;
    const size_t taille = v100 ? TailleEnteteCourrierVersion100 : TailleEnteteCourrier;
    // This one length check covers the reads below, whose results are not tested.
    if (octets.size() < taille) {
        erreur = "l'en-tête de la version " + std::to_string(e.Version) + " compte " + std::to_string(taille) +
                 " octets, le fichier " + std::to_string(octets.size());
        return false;
    }
    uint8_t drapeaux[2] = {};
    r.Bytes(e.Reserve.data(), e.Reserve.size());
    // Version 100 has a title of 24 instead of 40, which shifts the fields after it; 101 and 102
    // share one layout and differ in the tags of the text, handled by LireOctets.
    r.ShortString(e.Libelle, v100 ? 24 : 40);
    r.U8(e.GenreDestinataire);
    r.U8(e.Categorie);
    // Read as raw bytes so that any value other than 0 counts as set.
    r.Bytes(drapeaux, 2);
    r.Skip(3);
    r.F64(e.DateCreation);
    r.Bool(e.Modifiable);
    e.AvecEntete = drapeaux[0] != 0;
    e.AvecCadreAdresse = drapeaux[1] != 0;
    // Kinds are 0 teacher, 1 guardian, 2 pupil, the order of the key tables in NomGenreCourt and
    // NomGenreLong.
    if (e.GenreDestinataire > 2) {
        erreur = "le champ GenreDestinataire vaut " + std::to_string(e.GenreDestinataire);
        return false;
    }
    if (e.Categorie > CategorieLettreType::ResponsableSansEleve) {
        erreur = "le champ Categorie vaut " + std::to_string(e.Categorie);
        return false;
    }
    entete = e;
    debut = taille;
    return true;
}

// ---- the model

TWinCourrier::TWinCourrier(QTextDocument* document, bool avecDocumentPropre,
                           std::unique_ptr<TRubriquesCourrier> rubriques)
    : Document(document), FRubriques(std::move(rubriques))
{
    // A document passed in stays the caller's; one created here is deleted by the destructor, as
    // FDocumentPropre records. With neither, Document stays null and the letter is reduced to its
    // header, which is why the methods test the pointer.
    if (!Document && avecDocumentPropre) {
        Document = new QTextDocument;
        FDocumentPropre = true;
    }
    if (!FRubriques)
        FRubriques = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
}

TWinCourrier::~TWinCourrier()
{
    if (FDocumentPropre)
        delete Document;
}

// Returns false in all cases, so that callers can end with "return Refuser(...)". The document is
// emptied so that a half-read letter is not left in it; Entete is not reset.
bool TWinCourrier::Refuser(const std::string& nom, const std::string& raison)
{
    FErreur = TraduireCleFormat("WinCourrier_RS_FichierIllisible_SS", {nom, raison});
    if (Document)
        Document->clear();
    return false;
}

bool TWinCourrier::LireOctets(std::string_view octets, const std::string& nom)
{
    const auto* p = reinterpret_cast<const uint8_t*>(octets.data());
    TEnteteCourrier entete;
    size_t debut = 0;
    std::string raison;
    if (!LireEnteteCourrier(std::span<const uint8_t>(p, octets.size()), entete, debut, raison))
        return Refuser(nom, raison);
    if (!Document)
        return Refuser(nom, "aucun document ne peut le recevoir");
    LecteurRTF lecteur(*Document);
    // The reader counts from the start of the RTF; adding debut makes the reported byte a position
    // in the whole file.
    if (!lecteur.Lire(octets.substr(debut)))
        return Refuser(nom, lecteur.Erreur() + " (octet " + std::to_string(debut + lecteur.PositionErreur()) + ")");
    // The version read is set aside because Entete takes 102 on the next lines, while the
    // conversion below depends on the old number.
    const int32_t version = entete.Version;
    Entete = entete;
    Entete.Version = 102;
    if (version < 102) {
        // Templates before 101 had one tag for the whole address; it becomes the first two address lines.
        for (const char* genre : {"Prof", "Resp", "Ele"})
            RemplacerBaliseParSuite(TraduireCle(std::string("RubriqueCourrierVOKBaliseAdresseComplete") + genre),
                                    {TraduireCle(std::string("RubriqueCourrierVOKBaliseAdresse1") + genre),
                                     TraduireCle(std::string("RubriqueCourrierVOKBaliseAdresse2") + genre)});
        // The converted letter is written out and read back, which leaves the document as loading
        // a file of version 102 would. The header is skipped by its fixed size.
        const std::string flux = EcrireDansFlux();
        LecteurRTF relecture(*Document);
        if (!relecture.Lire(std::string_view(flux).substr(TailleEnteteCourrier)))
            return Refuser(nom, relecture.Erreur());
    }
    Rafraichir();
    return true;
}

bool TWinCourrier::Charger(std::string_view nom)
{
    // Cleared before anything can fail, so a letter that is refused does not count as having
    // header changes to save.
    EnteteModifie = false;
    FErreur.clear();
    const std::string n(nom);
    // Checked before the path is built: a name with folder parts would lead out of the letters'
    // folders.
    if (!NomDeFichierLettreTypeValide(nom))
        return Refuser(n, "le nom ne doit désigner aucun dossier");
    EtatLecture etat = EtatLecture::Lu;
    const auto octets = LireFichierBorne(CheminDe(nom, EstFichierArchive(nom)), TailleMaxFichierCourrier, &etat);
    if (!octets)
        return Refuser(n, etat == EtatLecture::Absent      ? "il n'existe pas"
                          : etat == EtatLecture::TropGrand ? "il dépasse la taille d'un courrier"
                                                           : "il ne peut pas être lu");
    return LireOctets(*octets, n);
}

std::string TWinCourrier::EcrireDansFlux() const
{
    std::string r = EcrireEnteteCourrier(Entete);
    if (Document)
        r += EcrivainRTF::Ecrire(*Document);
    return r;
}

// Given a bare ".COU" or archive extension, reserves a new name and hands it back in nom; given a
// full name, writes to that file. The modified marks are cleared after a successful write, so a
// failed save leaves the letter still to be saved.
bool TWinCourrier::Enregistrer(std::string& nom, size_t longueurMax)
{
    FErreur.clear();
    const bool archive = NomArchive(nom);
    bool reserve = false;
    if (archive ? ExtensionArchiveSeule(nom) : nom == ".COU") {
        // Set beforehand because the search may end without trying to create a file, when the last
        // archive number is used up; the test below then reports that no name is free, not a
        // creation error.
        errno = EEXIST;
        const std::string libre = PremierNomLibre(archive, Entete.GenreDestinataire, Entete.Libelle, true);
        if (libre.empty()) {
            // Every name taken, or a folder where no file can be created.
            FErreur = errno == EEXIST
                          ? TraduireCleFormat("WinCourrier_RS_AucunNomLibre_S", {archive ? nom : Entete.Libelle})
                          : TexteEchecEcriture({EtapeEcriture::Creation, errno},
                                               (archive ? DossierCourriersEnvoyes() : DossierCourrier()) + nom);
            return false;
        }
        nom = libre;
        // From here an empty file holds the name on disk.
        reserve = true;
    }
    if (!NomDeFichierLettreTypeValide(nom)) {
        FErreur = TraduireCleFormat("WinCourrier_RS_NomIncorrect_S", {nom});
        return false;
    }
    Entete.Version = 102;
    const fs::path chemin = CheminDe(nom, archive);
    OptionsEcriture options;
    options.Sauvegarder = false; // the previous letter stays whole until the new one replaces it
    const ResultatEcriture r = EcrireFichierSur(chemin, EcrireDansFlux(), options);
    if (!r) {
        // Removes the empty file that held the name. With a name given by the caller nothing is
        // removed, since that file may be the previous letter.
        if (reserve) {
            std::error_code e;
            fs::remove(chemin, e);
        }
        FErreur = TexteEchecEcriture(r, chemin.string());
        return false;
    }
    if (Document)
        Document->setModified(false);
    EnteteModifie = false;
    if (nom.size() > longueurMax)
        nom.resize(longueurMax);
    return true;
}

bool TWinCourrier::Archiver(uint8_t genre, std::string& nom)
{
    // The kind is set first because Enregistrer takes the extension of the new number from the
    // header. The bare extension then asks for a number: kind 1 with 00000041.ACR as the highest
    // gives 00000042.ACR.
    Entete.GenreDestinataire = genre;
    nom = ExtensionArchive(genre);
    return Enregistrer(nom);
}

std::string TWinCourrier::NomFichierLibre(bool archive, uint8_t genre, std::string_view titre)
{
    return PremierNomLibre(archive, genre, titre, false);
}

bool TWinCourrier::EstFichierArchive(std::string_view nom)
{
    return FinitPar(nom, ".ACO") || FinitPar(nom, ".ACP") || FinitPar(nom, ".ACR");
}

std::string TWinCourrier::ExtensionArchive(uint8_t genre)
{
    return genre == 0 ? ".ACP" : genre == 1 ? ".ACR" : ".ACO";
}

std::string TWinCourrier::NomGenreCourt(uint8_t genre)
{
    static constexpr const char* cles[] = {"WinCourrierStructureProfesseurCourt", "WinCourrierStructureResponsableCourt",
                                           "WinCourrierStructureEleveCourt"};
    return genre <= 2 ? TraduireCle(cles[genre]) : "";
}

std::string TWinCourrier::NomGenreLong(uint8_t genre)
{
    static constexpr const char* cles[] = {"WinCourrierStructureProfesseurLong", "WinCourrierStructureResponsableLong",
                                           "WinCourrierStructureEleveLong"};
    return genre <= 2 ? TraduireCle(cles[genre]) : "";
}

std::string TWinCourrier::NomCategorie(uint8_t categorie) { return NomCategorieLettreType(categorie); }

void TWinCourrier::DefinirAvecEntete(bool valeur)
{
    Entete.AvecEntete = valeur;
    // Qt's modified flag follows the text alone, so header changes need their own mark; EstModifie
    // combines the two.
    EnteteModifie = true;
}

void TWinCourrier::DefinirAvecCadreAdresse(bool valeur)
{
    Entete.AvecCadreAdresse = valeur;
    EnteteModifie = true;
}

bool TWinCourrier::EstModifie() const { return (Document && Document->isModified()) || EnteteModifie; }

void TWinCourrier::PreparerRubriques() { FRubriques->PreparerPour(Entete.GenreDestinataire, Entete.Categorie, 0); }

// Replaces the tag's occurrences and returns how many there were; 0 also when there is no document
// or the tag is an address block, which is not replaced as plain text.
int32_t TWinCourrier::RemplacerRubrique(const TRubriqueItem& rubrique)
{
    if (!Document || rubrique.Genre == GenreRubrique::BlocAdresse)
        return 0;
    const QString balise = QString::fromStdString(rubrique.Balise());
    if (balise.isEmpty())
        return 0;
    const auto options = QTextDocument::FindCaseSensitively;
    QTextCursor c = Document->find(balise, 0, options);
    if (c.isNull())
        return 0;
    // The value or table is computed once, after a first occurrence is found: a tag absent from
    // the letter costs no computation, and repeated tags get the same content.
    QString valeur;
    std::unique_ptr<TDefinitionTableau2D> tableau;
    if (rubrique.Genre == GenreRubrique::Tableau)
        tableau = rubrique.Tableau();
    else
        valeur = QString::fromStdString(rubrique.Valeur());
    int32_t nombre = 0;
    // Each search resumes at the cursor, which insertText leaves after the new text. A value that
    // itself contains the tag is therefore not searched again, and the loop cannot feed itself.
    for (; !c.isNull(); c = Document->find(balise, c, options)) {
        ++nombre;
        if (rubrique.Genre != GenreRubrique::Tableau) {
            c.insertText(valeur);
            continue;
        }
        // The tag goes even when there is no table to show, and it still counts as replaced.
        c.removeSelectedText();
        if (!tableau || tableau->NombreLignes <= 0 || tableau->NombreColonnes <= 0)
            continue;
        QTextTableFormat format;
        QList<QTextLength> largeurs;
        for (int32_t col = 0; col < tableau->NombreColonnes; ++col) {
            // Widths are rounded to whole twips before the change to points: 2.5 cm is 1417.3225
            // twips, kept as 1417.
            const double twips = std::round(tableau->LargeurColonne(col) * TwipsParCentimetre);
            largeurs.append(QTextLength(QTextLength::FixedLength, twips / TwipsParPoint));
        }
        format.setColumnWidthConstraints(largeurs);
        QTextTable* table = c.insertTable(tableau->NombreLignes, tableau->NombreColonnes, format);
        for (int32_t l = 0; l < tableau->NombreLignes; ++l)
            for (int32_t col = 0; col < tableau->NombreColonnes; ++col)
                table->cellAt(l, col).firstCursorPosition().insertText(
                    QString::fromStdString(tableau->Cellule(l, col)));
        // Moves out of the table to the block after it, so the search goes on behind the cells
        // just filled.
        c = table->lastCursorPosition();
        c.movePosition(QTextCursor::NextBlock);
    }
    return nombre;
}

int32_t TWinCourrier::FusionnerPourDestinataire(TDestinataire& destinataire, bool avecEntete)
{
    // Off until the merge is over: the template may fail to load, and Entete.AvecEntete is known
    // only once Charger has read it. The letterhead then needs both the template's wish and the
    // caller's.
    FPeindreEntete = false;
    if (!Charger(NomDuFichierDeLettreType(destinataire.NumeroLettreType)))
        return 0;
    FRubriques->PreparerPour(destinataire.Genre(), destinataire.Categorie(), 0);
    const int32_t r = FRubriques->Fusionner(*this, destinataire) ? 1 : 0;
    FPeindreEntete = Entete.AvecEntete && avecEntete;
    return r;
}

void TWinCourrier::RemplacerBaliseParSuite(std::string_view nom, const std::vector<std::string>& noms)
{
    if (!Document)
        return;
    // Tags are parted by one space, with none before a line break or at the end: names A, B,
    // break, C give "A B", then C on the next line.
    QString suite;
    for (size_t i = 0; i < noms.size(); ++i) {
        if (noms[i] == BaliseLigne) {
            // A line separator starts a new line inside the same paragraph, so the address keeps
            // its paragraph's format.
            suite += QChar(QChar::LineSeparator);
            continue;
        }
        suite += QString::fromStdString(TRubriqueItem::FormerBalise(noms[i]));
        if (i + 1 < noms.size() && noms[i + 1] != BaliseLigne)
            suite += u' ';
    }
    const QString balise = QString::fromStdString(TRubriqueItem::FormerBalise(nom));
    for (QTextCursor c = Document->find(balise, 0, QTextDocument::FindCaseSensitively); !c.isNull();
         c = Document->find(balise, c, QTextDocument::FindCaseSensitively))
        c.insertText(suite);
}

std::string TWinCourrier::ExporterHTML() const
{
    std::string html = Document ? Document->toHtml().toStdString() : std::string();
    // Our own declaration in place of the editor's, and the lines of a mail.
    if (html.starts_with("<!DOCTYPE"))
        html.erase(0, html.find('\n') == std::string::npos ? html.size() : html.find('\n') + 1);
    std::string ascii = TFragmentHtml().DepuisUTF8(html, CodePageUsAscii);
    std::string r = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n";
    r.reserve(ascii.size() * 2);
    for (char c : ascii) {
        // Existing carriage returns are dropped and each line feed becomes CR LF, so a text that
        // already had CR LF does not get doubled ones.
        if (c == '\n')
            r += "\r\n";
        else if (c != '\r')
            r += c;
    }
    return r;
}

void TWinCourrier::Imprimer(QPagedPaintDevice& imprimante) const
{
    if (Document)
        Document->print(&imprimante);
}

void TWinCourrier::Rafraichir()
{
    // Marks the whole text as changed so that the layout is computed again.
    if (Document)
        Document->markContentsDirty(0, Document->characterCount());
}

// ---- template files

void VerifierFichiersLettresType()
{
    static bool fait = false;
    if (fait)
        return;
    // Set before the check runs, so a second call does nothing, whatever the outcome of the first.
    fait = true;
    ControlerFichiersLettresType();
}

void ControlerFichiersLettresType()
{
    TLettreType* h = LettreTypeCourante();
    if (!h)
        return;
    // h is fetched once and reread for each record: this relies on the walk loading each record
    // where h points.
    ParcourirLettresType(0, [&](uint32_t) {
        const std::string nom = NomDuFichierLettreType();
        TWinCourrier modele(nullptr, true);
        const bool lu = !nom.empty() && modele.Charger(nom);
        if (!nom.empty() && !lu)
            TracerDansLeFichierDuProgramme(modele.Erreur());
        // The creation date ties a record to its file. A readable file with another date is
        // another template under the same name, so the record is marked as having no file, just as
        // when reading fails.
        if (!lu || modele.Entete.DateCreation != h->DateCreation) {
            if (FichierPresentLettreType())
                ModifierFichierPresent(false);
            return 0;
        }
        // The record is written only when one of the two fields differs, so a catalogue already in
        // step is left untouched.
        if (!h->FichierPresent || h->Modifiable != uint8_t(modele.Entete.Modifiable)) {
            h->FichierPresent = 1;
            h->Modifiable = modele.Entete.Modifiable;
            XiModifier(h);
        }
        return 0;
    });
}

// The search key is title, addressee kind and Modifiable. On true, the record found is the current
// one, which ImporterModeleLettre then fills in.
bool ChercherLettreTypeSansFichier(const TWinCourrier& modele)
{
    const std::string libelle = octets::Utf8Prefix(modele.Entete.Libelle, 40);
    return cadre::ChercherCle<TLettreType>(TableLettreType, IndexLettreTypeLibelle,
                                           [&](TLettreType& l) {
                                               cadre::PoserTexte(&l, offsetof(TLettreType, Libelle), 41, libelle);
                                               l.GenreDestinataire = modele.Entete.GenreDestinataire;
                                               l.Modifiable = modele.Entete.Modifiable;
                                           }) &&
           !LettreTypeCourante()->FichierPresent;
}

bool ImporterModeleLettre(const std::string& chemin)
{
    const fs::path source(chemin);
    std::string nom = source.filename().string();
    const fs::path cible = fs::path(DossierCourrier()) / nom;
    std::error_code e;
    // A file already in the template folder is not copied onto itself, nor deleted below if it
    // proves unreadable. Both folders are put in canonical form first, so that links or ".." do
    // not make one folder look like two.
    const bool copie = !EgauxSansCasseAscii(fs::weakly_canonical(source.parent_path(), e).string(),
                                            fs::weakly_canonical(fs::path(DossierCourrier()), e).string());
    if (copie && !CopierFichierSur(source, cible, false))
        return false;
    TWinCourrier modele(nullptr, true);
    // Loading by name reads the file in the template folder, so what is checked is the copy that
    // will be used.
    if (!modele.Charger(nom)) {
        // What cannot be read is not left among the templates.
        if (copie)
            fs::remove(cible, e);
        return false;
    }
    // The catalogue field holds 256 bytes; a longer name is replaced by one made from the title,
    // and the letter is saved under it once the record is written.
    const bool renomme = nom.size() > 255;
    if (renomme)
        nom = TWinCourrier::NomFichierLibre(false, modele.Entete.GenreDestinataire, modele.Entete.Libelle);
    bool fait = false;
    // A record waiting for its file is completed rather than doubled; otherwise a new one is
    // added.
    if (ChercherLettreTypeSansFichier(modele)) {
        TLettreType* h = LettreTypeCourante();
        h->GenreDestinataire = modele.Entete.GenreDestinataire;
        h->Categorie = modele.Entete.Categorie;
        cadre::PoserTexte(h, offsetof(TLettreType, NomDuFichier), 256, nom);
        h->DateCreation = modele.Entete.DateCreation;
        h->FichierPresent = 1;
        h->Modifiable = modele.Entete.Modifiable;
        fait = XiModifier(h);
    } else {
        fait = AjouterLettreType(modele.Entete.Libelle, modele.Entete.Categorie, modele.Entete.GenreDestinataire,
                                 false, modele.Entete.Modifiable, true, modele.Entete.DateCreation, nom);
    }
    if (fait && renomme)
        modele.Enregistrer(nom);
    return fait;
}

bool SupprimerFichierCourrier(std::string_view nom)
{
    if (!NomDeFichierLettreTypeValide(nom))
        return false;
    std::error_code e;
    // False also when there was no such file, since remove reports whether something was deleted.
    return fs::remove(CheminDe(nom, NomArchive(nom)), e);
}

int32_t CreerLettresTypesManquantes()
{
    int32_t n = 0;
    const fs::path livres = DossierDonneesInstallation() / "lettres";
    std::error_code e;
    fs::create_directories(DossierCourrier(), e);
    for (const std::string& nom : FichiersLettresTypeParDefaut()) {
        const fs::path cible = CheminDe(nom, false);
        // A template already there is kept, with any changes made to it, and the count covers just
        // the files copied by this call. The catalogue is not touched here.
        if (!fs::exists(cible, e) && CopierFichierSur(livres / nom, cible, false))
            ++n;
    }
    return n;
}
