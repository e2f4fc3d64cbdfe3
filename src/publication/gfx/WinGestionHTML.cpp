/*
 * Publishes timetable grids as a web site and publishes them again from what it stored.
 * PublierRapportHTML makes the report render one grid per page; for each, RecevoirGrille removes
 * the files it supersedes, writes an XML companion with the options and notes, and lends a stream
 * for the picture, which is written at the following call. Weekly and council grids get their
 * pages at once; period pages are put together later from the companions, FusionnerPeriode sharing
 * the weeks out among overlapping periods. RepublierDepuisCompagnon goes the other way, loading a
 * companion's options into a new report and publishing it. File names carry the resource, period
 * and weeks, and much of the code depends on their fixed positions.
 */
#include "publication/gfx/WinGestionHTML.h"

#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/files/Disque.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/GenresRessources.h"
#include "platform/TexteAscii.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "publication/InventaireHTML.h"
#include "publication/SauvegardeurXML.h"
#include "publication/SiteHTML.h"
#include "councils/WinSessionConseil.h"
#include "publication/TextesNoFrames.h"
#include "publication/WinPublication.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace wingestionhtml {

constexpr const char* TypeDocument = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
constexpr const char* Fin = "\r\n";

std::string Octets(const TMemoryStream& flux) { return {flux.Octets().begin(), flux.Octets().end()}; }

// A failed write ends the publication; the earlier file stays.
void Ecrire(const fs::path& fichier, std::string_view octets)
{
    // The exception is of the type that RepublierDepuisCompagnon and the period pages hook catch
    // and show to the user.
    const ResultatEcriture r = EcrireFichierPublie(fichier, octets);
    if (!r)
        throw EExceptionImpressionAnnoncee(TexteEchecEcriture(r, fichier.string()));
}

// The notes, HTML of the grids' code page, as US-ASCII HTML (characters outside it as references).
std::string RenvoisEnUsAscii(const std::string& renvois)
{
    // PageGrille declares no character set, so an accented letter must reach the page as a
    // reference to be displayed the same everywhere.
    TFragmentHtml fragment;
    fragment.EcrireDansPageDeCode(CodePageSystem, renvois);
    return fragment.LireDansPageDeCode(CodePageUsAscii);
}

// The picture's name follows from the base name alone, so deletion and page writing find it
// without storing it. The decoder expects a file name, hence the ".xml" added for the call; a base
// it can't decode gets no suffix.
std::string NomImage(const std::string& base)
{
    const std::optional<TNomPublie> n = DecoderNomPublie(base + ".xml");
    return base + (n ? SuffixeNomImageDeRessource(n->Genre, n->Ident) : std::string()) + ".gif";
}

uint8_t TypeDeMode(uint8_t mode)
{
    return mode == ModePublicationHTML::Semaines   ? TypePublication::EmploiSemaine
           : mode == ModePublicationHTML::Plannings ? TypePublication::PlanningConseil
                                                    : TypePublication::EmploiPeriode;
}

// Whether the companion of the name is of the annual period (its period covers the whole year).
bool DeLaPeriodeAnnuelle(const std::string& nom)
{
    const std::optional<TNomPublie> n = DecoderNomPublie(nom + ".xml");
    if (!n || n->Type != TypePublication::EmploiPeriode)
        return false;
    // An ident that no longer matches a period gives 0, and the name then counts as an ordinary
    // period's.
    const uint32_t periode = PeriodeDIdent(n->IdentPeriode);
    return periode != 0 && EstDomaineAnneeComplete(DomaineSemainesPeriode(periode));
}

// The period code ("P" and 5 digits) of a kind-1 name; empty for another.
std::string CodePeriodeDuNom(const std::string& nom)
{
    // The resource part fills positions 0 to 9 and the period code 10 to 15, which is why 16
    // characters are needed. Upper case lets codes be compared whatever the case of the file name.
    return nom.size() >= 16 && (nom[10] == 'P' || nom[10] == 'p') ? MajusculesAscii(nom.substr(10, 6)) : std::string();
}

// The runs of consecutive weeks of a set.
std::vector<TypeDomaineHebdomadaire> Tranches(const TypeDomaineHebdomadaire& s)
{
    std::vector<TypeDomaineHebdomadaire> r;
    for (int w = 1; w <= 55; ++w) {
        if (!s.Contient(w))
            continue;
        // A week whose predecessor is absent opens a new run, so back() always has one to extend:
        // weeks 1, 2 and 5 give the runs 1-2 and 5. Week 1 is tested first to avoid asking about
        // week 0.
        if (w == 1 || !s.Contient(w - 1))
            r.push_back(TypeDomaineHebdomadaire::Vide());
        r.back().Inclure(w);
    }
    return r;
}

bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

std::string NomsRessource(uint8_t genreWeb, uint32_t ressource, uint32_t ident)
{
    // A council session is named from its published ident; the other kinds are named from the
    // resource number.
    if (genreWeb == GenreRessourceWeb::SessionConseil) {
        return NomSessionConseilPubliee(ident);
    }
    return NomRessourceEx(GenreImpressionDeGenreWeb(genreWeb), ressource, 2, 0);
}

} // namespace wingestionhtml

// ---- genres

std::optional<uint8_t> GenreWebDeGenreImpression(uint8_t genre)
{
    // No value means that the kind can't be published; callers test for it before building a name.
    switch (genre) {
    case ProfesseurImp: return GenreRessourceWeb::Professeur;
    case ClasseImp: return GenreRessourceWeb::Classe;
    case PartieImp: return GenreRessourceWeb::Partie;
    case SalleImp: return GenreRessourceWeb::Salle;
    case EleveImp: return GenreRessourceWeb::Eleve;
    case ParticipantConseilImp: return GenreRessourceWeb::SessionConseil;
    default: return std::nullopt;
    }
}

// The reverse of GenreWebDeGenreImpression. The table is indexed by web kind, so its order must
// follow the values of GenreRessourceWeb. A kind out of range falls back to the teacher and gives
// no error.
uint8_t GenreImpressionDeGenreWeb(uint8_t genreWeb)
{
    static constexpr uint8_t Genres[] = {ProfesseurImp, ClasseImp, PartieImp, SalleImp, EleveImp, ParticipantConseilImp};
    return genreWeb < std::size(Genres) ? Genres[genreWeb] : uint8_t{ProfesseurImp};
}

// Here 0 means no ident, also returned for a web kind beyond the council session. For a session
// the number passed is the session's, not a participant's.
uint32_t IdentRessourceWeb(uint8_t genreWeb, uint32_t ressource)
{
    if (genreWeb == GenreRessourceWeb::SessionConseil) {
        return IdentSessionConseil(ressource);
    }
    return genreWeb < GenreRessourceWeb::SessionConseil ? IdentRessourceEx(GenreImpressionDeGenreWeb(genreWeb), ressource)
                                                        : 0;
}

// Finds who a page belongs to from its name. False when the name can't be decoded or its resource
// no longer exists; in the second case genreWeb has already been set.
bool NomRessourcePage(const std::string& nomPage, std::string& nom, uint8_t& genreWeb)
{
    const std::optional<TNomPublie> n = DecoderNomPublie(nomPage + ".xml");
    if (!n)
        return false;
    genreWeb = n->Genre;
    uint32_t ressource = 0;
    if (n->Genre == GenreRessourceWeb::SessionConseil) {
        ressource = SessionConseilDIdent(n->Ident);
    } else {
        ressource = RessourceExDIdent(GenreImpressionDeGenreWeb(n->Genre), n->Ident);
    }
    if (ressource == 0)
        return false;
    nom = wingestionhtml::NomsRessource(n->Genre, ressource, n->Ident);
    return true;
}

// ---- pages

std::string TProducteurPagesHTML::PageGrille(const TImages& images) const
{
    using namespace wingestionhtml;
    std::string r = std::string(TypeDocument) + Fin + "<html>" + Fin + "<head>" + Fin +
                    "    <meta name=\"author\"    content=\"" + TexteHtml(TraduireCle("WinHTML_RS_MetaAuteur"), true) +
                    "\">" + Fin + "</head>" + Fin + "<body style=\"margin:0px\">" + Fin;
    // The notes go in as they are: they must already be US-ASCII HTML, as RenvoisEnUsAscii gives
    // them. The picture lies in the page's own folder, so its bare name is enough.
    for (const auto& [base, renvois] : images)
        r += "<img src=\"" + NomImage(base) + "\" alt=\"\">" + Fin + renvois + Fin;
    // The credit line, a text of the product's own: no address outside the site.
    return r + "<IMG alt=\"\" style=\"display:none\"><BR>" + Fin + "<p align=\"center\"><font face=\"Arial\" size=\"1\">" +
           TexteHtml(TraduireCle("WinGestionHTML_RS_LienIndex")) + "</font></p>" + Fin + "</body>" + Fin + "</html>" + Fin;
}

std::string TProducteurPagesHTML::PageSansCadres(const std::string& nomRessource, const TImages& images,
                                                 const std::string& lien) const
{
    using namespace wingestionhtml;
    std::string r = std::string(TypeDocument) + Fin + "<html>" + Fin +
                    EnteteSansCadres(Categorie, TypePageSansCadres::Grille, nomRessource) + Fin + "  <body>" + Fin +
                    "<h1>" + TitrePage(Categorie, TypePageSansCadres::Grille, nomRessource) + "</h1>" + Fin +
                    FilAriane(2, Categorie, nomRessource, lien) + Fin;
    // These pages sit two levels below the root, in "noframes" and then the category's folder.
    // They climb back up to show the picture of the main page, which is therefore not copied.
    const std::string dossier = "../../" + CategorieSite(Categorie).Dossier + "/";
    for (const auto& [base, renvois] : images)
        r += "  <p><img src=\"" + TexteHtml(dossier, true) + NomImage(base) + "\" alt=\"" +
             TexteAlternatifImage(nomRessource, Categorie) + "\"></p>" + Fin + "  <div>" + renvois + "</div>" + Fin;
    return r + SignatureSansCadres(Categorie) + Fin + "  </body>" + Fin + "</html>" + Fin;
}

// ---- the manager

TGestionnaireHTML::TGestionnaireHTML(fs::path racine, uint8_t mode) : FRacine(std::move(racine)), FMode(mode) {}

// Writes nothing: a picture still waiting after an interrupted run is dropped, and the earlier
// file keeps its place.
TGestionnaireHTML::~TGestionnaireHTML() = default;

fs::path TGestionnaireHTML::Dossier(uint8_t categorie) const { return FRacine / CategorieSite(categorie).Dossier; }

fs::path TGestionnaireHTML::DossierSansCadres(uint8_t categorie) const
{
    return FRacine / "noframes" / CategorieSite(categorie).Dossier;
}

// The report fills the stream after RecevoirGrille returns, so the picture can be written at the
// next call at the earliest. The closing call with page 0 writes the last one.
void TGestionnaireHTML::EcrireImageEnAttente()
{
    if (FImage)
        wingestionhtml::Ecrire(FFichierImage, wingestionhtml::Octets(*FImage));
    FImage.reset();
}

// Removes the files of a folder by prefix and extension, whatever their case; ".*" accepts any
// extension. The names in gardes must be given in upper case, since they are compared with the
// upper-case name.
void TGestionnaireHTML::SupprimerFichiers(const fs::path& dossier, const std::string& prefixe,
                                          const std::string& extension, const std::set<std::string>& gardes) const
{
    const std::string p = MajusculesAscii(prefixe), e = MajusculesAscii(extension);
    // Names are collected first and deleted afterwards, so the folder doesn't change while it is
    // being read. A folder that can't be opened, such as one not made yet, simply gives no names.
    std::vector<std::string> noms;
    std::error_code erreur;
    for (const fs::directory_entry& f : fs::directory_iterator(dossier, erreur)) {
        const std::string nom = f.path().filename().string();
        const std::string u = MajusculesAscii(nom);
        if (u.starts_with(p) && (e == ".*" || u.ends_with(e)) && !gardes.contains(u))
            noms.push_back(nom);
    }
    // Only names of the grammar inside the root go (SupprimerFichierDuSite checks both).
    for (const std::string& nom : noms)
        SupprimerFichierDuSite(FRacine, dossier, nom);
}

// Removes a companion together with what it names. False when the companion is refused or
// unreadable, and nothing is deleted then.
bool TGestionnaireHTML::SupprimerPublication(uint8_t mode, uint8_t categorie, const fs::path& compagnon) const
{
    TDocumentGrille document;
    std::string refus;
    if (!EstFichierDuSite(FRacine, compagnon.parent_path(), compagnon.filename().string()) ||
        !LireFichierDocumentGrille(compagnon, document, refus))
        return false;
    // The picture the companion names: a plain name of the grammar, or nothing of it goes.
    const std::string& b = document.NomFichierGIF;
    if (!b.empty()) {
        if (!EstFichierDuSite(FRacine, Dossier(categorie), b + ".xml")) {
            AfficherMessage(true, Format(TraduireCle("WinGestionHTML_RS_CompagnonRefuse_SS"), {compagnon.string(), b}), "",
                            true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
            return false;
        }
        SupprimerFichierDuSite(FRacine, Dossier(categorie), wingestionhtml::NomImage(b));
        // A period page can show the pictures of several companions, so it isn't removed with one
        // of them; SupprimerPage and EcrirePagesPeriodes take care of those pages.
        if (mode != ModePublicationHTML::Periodes) {
            SupprimerFichierDuSite(FRacine, Dossier(categorie), b + ".html");
            SupprimerFichierDuSite(FRacine, DossierSansCadres(categorie), b + ".html");
        }
    }
    // The companion goes last because it is what leads to the picture; the result tells whether
    // this deletion succeeded.
    return SupprimerFichierDuSite(FRacine, compagnon.parent_path(), compagnon.filename().string());
}

// Removes a resource's pages from the normal and the frameless folder, and its publication too
// unless the companion is to be kept.
void TGestionnaireHTML::SupprimerPage(uint8_t mode, uint8_t categorie, bool garderCompagnon, const std::string& nomCourt,
                                      const std::string& nom) const
{
    if (!garderCompagnon)
        SupprimerPublication(mode, categorie, Dossier(categorie) / (nom + ".xml"));
    for (const fs::path& d : {Dossier(categorie), DossierSansCadres(categorie)}) {
        // Period pages are named after their weeks, not after the companion, so they are matched
        // by the ten-character resource part followed by "S".
        if (mode == ModePublicationHTML::Periodes)
            SupprimerFichiers(d, nom.substr(0, 10) + "S", ".html");
        else
            SupprimerFichierDuSite(FRacine, d, nom + ".html");
        SupprimerFichierDuSite(FRacine, d, nomCourt + ".html");
    }
}

// The resource pages are written once the category itself has been published; if that fails they
// are left alone.
bool TGestionnaireHTML::MettreAJourIndex(uint8_t categorie)
{
    return PublierCategorie(categorie) && EcrirePagesRessources(categorie);
}

// Starts the sharing out of weeks with one companion and forgets any earlier state. Further
// companions are then added through FusionnerPeriode.
void TGestionnaireHTML::InitialiserPeriodes(const TypeDomaineHebdomadaire& semaines, const std::string& nom)
{
    FFichiers = {{semaines, {nom}}};
}

// Adds a companion f covering weeks w. The weeks are cut into a (shared with an entry), b (new)
// and c (old alone). If page A covers 1-20 and B comes with 15-30, then a is 15-20, b is 21-30 and
// c is 1-14; the entries become 21-30 with B, 15-20 with B then A, and 1-14 with A.
void TGestionnaireHTML::FusionnerPeriode(const TypeDomaineHebdomadaire& w, const std::string& f)
{
    using namespace wingestionhtml;
    std::vector<TypeDomaineHebdomadaire> a, b, c;
    for (const TInfosFichierHTML& e : FFichiers) {
        const TypeDomaineHebdomadaire i = e.Semaines & w;
        if (i.EstVide()) {
            c.push_back(e.Semaines);
            continue;
        }
        a.push_back(i);
        for (const TypeDomaineHebdomadaire& tranche : Tranches((w | e.Semaines) - i))
            (Rencontre(tranche, w) ? b : c).push_back(tranche);
    }
    // Empty when w meets no entry or lies wholly inside one; f then gets an entry of its own over
    // the whole of w.
    if (b.empty())
        b.push_back(w);
    const bool annuelle = DeLaPeriodeAnnuelle(f);
    const std::string periode = CodePeriodeDuNom(f);
    std::vector<TInfosFichierHTML> nouveaux;
    const auto ajouter = [&](TInfosFichierHTML entree) {
        // The same weeks and names twice say nothing more.
        if (std::none_of(nouveaux.begin(), nouveaux.end(), [&](const TInfosFichierHTML& n) {
                // Several old entries can yield the same piece, as each is matched against the
                // full lists a and c.
                return n.Semaines == entree.Semaines && n.Noms == entree.Noms;
            }))
            nouveaux.push_back(std::move(entree));
    };
    for (const TypeDomaineHebdomadaire& piece : b)
        ajouter({piece, {f}});
    for (const TInfosFichierHTML& e : FFichiers) {
        for (const TypeDomaineHebdomadaire& x : a) {
            if (!Rencontre(x, e.Semaines))
                continue;
            // The new name goes first, so a later companion's picture is placed above the earlier
            // ones. An annual companion is left out where a period already covers the weeks, and
            // the old names stay untouched.
            TInfosFichierHTML entree{x, {}};
            if (!annuelle)
                entree.Noms.push_back(f);
            // A page of the same period is replaced, the annual page gives way to a period's.
            for (const std::string& nom : e.Noms)
                if (annuelle || (!DeLaPeriodeAnnuelle(nom) && (periode.empty() || CodePeriodeDuNom(nom) != periode)))
                    entree.Noms.push_back(nom);
            ajouter(std::move(entree));
        }
        // Weeks the new companion doesn't reach keep their previous names in the same order.
        for (const TypeDomaineHebdomadaire& y : c)
            if (Rencontre(y, e.Semaines))
                ajouter({y, e.Noms});
    }
    FFichiers = std::move(nouveaux);
}

// Writes one page per entry, stacking the pictures of its companions. True as soon as one page has
// been written.
bool TGestionnaireHTML::EcrirePagesPeriodes(uint8_t categorie)
{
    using namespace wingestionhtml;
    bool ecrite = false, premiere = true;
    for (const TInfosFichierHTML& e : FFichiers) {
        if (e.Noms.empty())
            continue;
        const std::string r10 = e.Noms.front().substr(0, 10);
        // The page name joins the resource part of the first companion to the entry's weeks and
        // leaves the period out, since several may share the page.
        const std::string q = r10 + "S" + CodeSemaines(e.Semaines);
        std::string nom;
        uint8_t genre = 0;
        if (!NomRessourcePage(q, nom, genre))
            continue;
        // Old pages are cleaned up just before the first write. Doing it again for later entries
        // would delete the pages this loop has just written, and doing it earlier would lose them
        // even if no resource were found.
        if (premiere) {
            for (const fs::path& d : {Dossier(categorie), DossierSansCadres(categorie)}) {
                SupprimerFichiers(d, r10 + "S", ".html");
                SupprimerFichierDuSite(FRacine, d, q.substr(2, 8) + ".html");
            }
            premiere = false;
        }
        TProducteurPagesHTML::TImages images;
        for (const std::string& b : e.Noms) {
            TDocumentGrille document;
            std::string refus;
            // A companion that can't be read is left out, and the page is still written with the
            // others.
            if (LireFichierDocumentGrille(Dossier(categorie) / (b + ".xml"), document, refus))
                images.emplace_back(b, RenvoisEnUsAscii(document.RenvoisHtml));
        }
        const TProducteurPagesHTML pages(categorie);
        Ecrire(Dossier(categorie) / (q + ".html"), pages.PageGrille(images));
        std::error_code erreur;
        // The frameless version is written when its folder exists; this method doesn't create it.
        if (fs::is_directory(DossierSansCadres(categorie), erreur))
            Ecrire(DossierSansCadres(categorie) / (q + ".html"), pages.PageSansCadres(nom, images, q.substr(2, 8) + ".html"));
        ecrite = true;
    }
    return ecrite;
}

// Publishes one grid and lends the stream for its picture. When the page is 0 or the grid can't be
// published, image is left as the caller passed it.
void TGestionnaireHTML::RecevoirGrille(TRapport& rapport, int32_t page, TStream*& image, TStream*&)
{
    using namespace wingestionhtml;
    // Comes before any test, because the closing call has nothing to publish but must still save
    // the last picture.
    EcrireImageEnAttente();
    auto* emploi = dynamic_cast<TRapportEmploi*>(&rapport);
    auto* html = dynamic_cast<IRapportHTML*>(&rapport);
    if (page == 0 || emploi == nullptr || html == nullptr)
        return;
    const TRessourcesGrilles& source = emploi->ImprimableEmploi().SourceEmploi();
    const std::vector<uint32_t> grilles = source.GrillesDePage(page), ressources = source.RessourcesDePage(page),
                                periodes = source.PeriodesDePage(page);
    const std::vector<TypeGenreRessourceGrilleImp> genres = source.GenresDePage(page);
    const std::vector<TypeDomaineHebdomadaire> domaines = source.DomainesDePage(page);
    if (grilles.empty() || ressources.empty() || genres.empty())
        return;
    const uint32_t r = ressources.front();
    const std::optional<uint8_t> genreWeb = GenreWebDeGenreImpression(genres.front());
    // A council planning is the session's.
    const uint32_t ressourceWeb = FMode == ModePublicationHTML::Plannings && !periodes.empty() ? periodes.front() : r;
    // For a council planning the resource is the session, which the source supplies as the page's
    // period; the participant printed serves merely to check the kind.
    const uint32_t ident = genreWeb ? IdentRessourceWeb(FMode == ModePublicationHTML::Plannings
                                                            ? GenreRessourceWeb::SessionConseil
                                                            : *genreWeb,
                                                        ressourceWeb)
                                    : 0;
    if (!genreWeb || ident == 0)
        return;
    const uint8_t g = FMode == ModePublicationHTML::Plannings ? GenreRessourceWeb::SessionConseil : *genreWeb;
    const uint8_t categorie = CategorieDeGenreWeb(g);
    const TypeDomaineHebdomadaire w = domaines.empty() ? TypeDomaineHebdomadaire::Vide() : domaines.front();
    std::string renvois;
    emploi->ImprimableEmploi().RenvoisEnHtml({grilles.front()}, false, renvois);
    renvois = RenvoisEnUsAscii(renvois);

    // In period mode the name becomes the ten-character resource part, then "P" with the period
    // ident, then "S" with the weeks. Plannings end with their first and last day, so ranges of
    // different days have different names.
    std::string b = NomFichierPublication(ident, g, TypeDeMode(FMode), w);
    const TOptionsImprimableEmploi& options = emploi->ImprimableEmploi().OptionsEmploi();
    if (FMode == ModePublicationHTML::Periodes) {
        const uint32_t periode = periodes.empty() ? 0 : periodes.front();
        b += CodePeriode(periode != 0 ? IdentDePeriode(periode) : 0) + "S" + CodeSemaines(w);
    } else if (FMode == ModePublicationHTML::Plannings) {
        b += CodeJours(int32_t(options.RenduGrille.JourDebut), int32_t(options.RenduGrille.JourFin));
    }
    const fs::path f = Dossier(categorie), nf = DossierSansCadres(categorie);
    // The files about to be written are replaced whole, not deleted first: a failed write keeps them.
    const std::set<std::string> ecrits{MajusculesAscii(b + ".xml"), MajusculesAscii(NomImage(b)),
                                       MajusculesAscii(b + ".html")};
    // True from the second consecutive grid of a resource. Both fields are set further down, once
    // the grid is accepted and its folders exist.
    const bool suivante = r == FRessourcePrecedente && genres.front() == FGenrePrecedent;
    // A resource's first grid cleans all its earlier files of the kind (of the period in mode 1), the next ones
    // their own names.
    const std::string p = FMode == ModePublicationHTML::Periodes ? b.substr(0, 16)
                          : suivante                               ? b
                                                                   : b.substr(0, 10) + "S";
    // The wide prefix would take away what the resource's first grid has just written: in weekly
    // mode it matches any week of that resource. A later grid therefore looks no further than its
    // own name, or its own period.
    if (suivante) {
        SupprimerFichiers(f, p, ".xml", ecrits);
        SupprimerFichiers(f, p, ".gif", ecrits);
    } else {
        TypeDomaineHebdomadaire imprimees;
        emploi->LireSemaines(imprimees);
        // True when the user asked for an annual grid to replace the period ones, or for period
        // grids to replace the annual one, and the print is of the matching sort.
        const bool substitution =
            (options.GrilleAImprimer == impUneGrillePourDomaine &&
             (options.SubstitutionFichiers & BitImp(pubRemplacerPeriodeParAnnee)) != 0) ||
            (options.GrilleAImprimer == impUneGrilleParPeriode &&
             (options.SubstitutionFichiers & BitImp(pubRemplacerAnneeParPeriode)) != 0);
        // Files of the resource's other periods are removed in this case alone: several periods
        // exist, weeks 1 to 52 are printed and the replacement was asked for. A partial print
        // leaves them in place. As this runs at the resource's first grid, the periods printed
        // after it survive.
        if (FMode == ModePublicationHTML::Periodes && NombrePeriodes() > 1 &&
            imprimees == TypeDomaineHebdomadaire::DeA(1, 52) && !options.EstVOKParSemaine && substitution) {
            SupprimerFichiers(f, b.substr(0, 10), ".*", ecrits);
            SupprimerFichiers(nf, b.substr(0, 10), ".*", ecrits);
        }
        SupprimerFichiers(f, p, ".xml", ecrits);
        SupprimerFichiers(f, p, ".gif", ecrits);
        // Period pages mix several periods, so a change to one makes them all stale;
        // EcrirePagesPeriodes builds them again from the companions.
        const std::string pages = FMode == ModePublicationHTML::Periodes ? b.substr(0, 10) + "S" : p;
        SupprimerFichiers(f, pages, ".html", ecrits);
        SupprimerFichiers(nf, pages, ".html", ecrits);
    }
    if (!CreerDossiersCategorie(categorie))
        throw EExceptionImpressionAnnoncee(Format(TraduireCle("WinGestionHtmlProblemeRepertoire"), {FRacine.string()}));
    FRessourcePrecedente = r;
    FGenrePrecedent = genres.front();

    const TBlocOptionsHTML bloc = html->BlocOptions();
    TProprietes o[4];
    bloc.Rapport->Ecrire(o[0]);
    bloc.Imprimable->Ecrire(o[1]);
    bloc.Grille->Ecrire(o[2]);
    bloc.Image->Ecrire(o[3]);
    // The companion keeps the four option sets and the notes, which is what
    // RepublierDepuisCompagnon needs to make the same grid again.
    Ecrire(f / (b + ".xml"), EcrireDocumentGrille(o[0], o[1], o[2], o[3], b, renvois));
    FImage = std::make_unique<TMemoryStream>();
    FFichierImage = f / NomImage(b);
    image = FImage.get();
    // Outside period mode a grid has a page to itself, which can be written now. A period's page
    // depends on the weeks of the other periods and has to wait until their companions are known.
    if (FMode != ModePublicationHTML::Periodes) {
        const TProducteurPagesHTML pages(categorie);
        Ecrire(f / (b + ".html"), pages.PageGrille({{b, renvois}}));
        Ecrire(nf / (b + ".html"), pages.PageSansCadres(NomsRessource(g, ressourceWeb, ident), {{b, renvois}},
                                                        b.substr(2, 8) + ".html"));
    }
}

// ---- the report

uint8_t ModePublicationDuRapport(TRapportEmploi& rapport)
{
    // The type of the source decides first: a council planning stays one whatever its weekly flag
    // says.
    if (dynamic_cast<const TRessourcesGrillesConseil*>(&rapport.ImprimableEmploi().SourceEmploi()) != nullptr)
        return ModePublicationHTML::Plannings;
    return rapport.ImprimableEmploi().OptionsEmploi().EstVOKParSemaine ? ModePublicationHTML::Semaines
                                                                      : ModePublicationHTML::Periodes;
}

QSize TailleImageEnPixels(const TOptionsImageImpression& options)
{
    // Unit 1 is already in pixels and other units are converted. Both sides are raised to at least
    // 1, so a size of 0 still gives an image that can be drawn.
    if (options.Unite == 1)
        return {std::max(1, options.TailleX), std::max(1, options.TailleY)};
    return {std::max(1, TOptionsImageImpression::ConvertirTaille(options.TailleX, false, false)),
            std::max(1, TOptionsImageImpression::ConvertirTaille(options.TailleY, false, true))};
}

// The options keep their values when the entry is absent or doesn't hold a set of properties.
void LireOptionsImage(const TProprietes& proprietes, TOptionsImageImpression& options)
{
    if (!proprietes.Existe("OptionsImage"))
        return;
    TypeValeurPropriete valeur;
    proprietes.Lire("OptionsImage", valeur);
    if (const TProprietes* image = ProprietesDeValeur(valeur))
        options.Lire(*image);
}

// An entry already there is never replaced; false tells the caller that nothing was added.
bool EcrireOptionsImage(TProprietes& proprietes, const TOptionsImageImpression& options)
{
    if (proprietes.Existe("OptionsImage"))
        return false;
    auto image = std::make_unique<TProprietes>();
    options.Ecrire(*image);
    // After release the unique_ptr no longer owns the set: the value receives the pointer.
    proprietes.Ajouter("OptionsImage", ValeurProprietes(image.release()));
    return true;
}

void PublierRapportHTML(TRapportEmploi& rapport)
{
    const std::optional<uint8_t> genre = GenreWebDeGenreImpression(rapport.Genre());
    const uint8_t mode = ModePublicationDuRapport(rapport);
    // Council mode sets the category by itself, since the report's kind is then the participant's.
    // A kind without a web equivalent ends the call quietly, before any folder is made.
    const uint8_t categorie = mode == ModePublicationHTML::Plannings ? CategoriePublication::SessionsConseil
                              : genre                                 ? CategorieDeGenreWeb(*genre)
                                                                      : CategoriePublication::Nombre;
    if (categorie == CategoriePublication::Nombre)
        return;
    // Nothing published is noted as published: a base without file has no site, a root refused or not made
    // (the user was told) stops the run.
    if (CalculerChemins().Racine.empty())
        throw EExceptionImpressionAnnoncee(TraduireCle("WinGestionHTML_RS_BaseSansFichier"));
    if (!CreerDossiersCategorie(categorie))
        throw EExceptionImpressionInterruption("");
    // One grid a page, its notes given as HTML under its picture rather than drawn in it.
    TForcageUneGrille forcage(rapport.ImprimableEmploi(), rapport.Options(), false);
    // The destructor clears the flag on every way out, an exception included, so later prints draw
    // their notes in the grid again.
    struct TDelegues {
        explicit TDelegues(TOptionsImprimable& o) : options(o) { options.RenvoisSontDelegues = true; }
        ~TDelegues() { options.RenvoisSontDelegues = false; }
        TOptionsImprimable& options;
    } delegues(rapport.ImprimableEmploi().Options());
    TGestionnaireHTML gestionnaire(CalculerChemins().Racine, mode);
    try {
        rapport.GenererImages([&](TRapport& r, int32_t page, TStream*& image, TStream*& second) {
            gestionnaire.RecevoirGrille(r, page, image, second);
        });
    } catch (...) {
        // The grids published before the failure are on disk, so the index is brought up to date
        // with them before the error goes on to the caller.
        TGestionnaireHTML::MettreAJourIndex(categorie);
        throw;
    }
    TGestionnaireHTML::MettreAJourIndex(categorie);
}

// ---- regeneration

bool RepublierDepuisCompagnon(const TFichierARegenerer& f, const std::string& compagnon)
{
    TDocumentGrille document;
    std::string refus;
    // Takes the companion's content, not its path, and gives up before a report is created if it
    // can't be read.
    if (!LireDocumentGrille(compagnon, document, refus))
        return false;
    const uint8_t mode = f.Type;
    const uint8_t genre = GenreImpressionDeGenreWeb(f.Genre);
    std::unique_ptr<TRessourcesGrilles> source;
    if (mode == ModePublicationHTML::Plannings)
        source = std::make_unique<TRessourcesGrillesConseil>(genre, true);
    else
        source = std::make_unique<TRessourcesGrilles>(genre);
    TTableRessourcesImp ressources;
    ressources.Ajouter(f.Ressource, static_cast<TypeGenreRessourceGrilleImp>(genre));
    source->DefinirRessources(ressources);
    // A known period is published with the weeks it has today, which may differ from those in the
    // file name; weekly grids and plannings keep the file's weeks.
    const TypeDomaineHebdomadaire semaines =
        mode == ModePublicationHTML::Periodes && f.Periode != 0 ? DomaineSemainesPeriode(f.Periode) : f.Semaines;
    TRapportEmploiHTML rapport(std::move(source), mode == ModePublicationHTML::Periodes ? f.Periode : 0, semaines);
    // The block points at the report's own options, so reading the companion into it sets up the
    // report directly.
    TBlocOptionsHTML bloc = rapport.BlocOptions();
    try {
        bloc.Rapport->Lire(*document.Rapport);
        bloc.Imprimable->Lire(*document.Imprimable);
        bloc.Grille->Lire(*document.Grille);
        bloc.Image->Lire(*document.Image);
        TOptionsImprimableEmploi& grille = *bloc.Grille;
        // These settings come after the reading, which would otherwise bring back the values
        // stored at the first publication.
        grille.EstVOKParSemaine = mode == ModePublicationHTML::Semaines;
        grille.EstPublicationHTML = true;
        // The report covers a single period here, so its one grid is asked for over that period's
        // weeks and not once per period.
        if (grille.GrilleAImprimer == impUneGrilleParPeriode)
            grille.GrilleAImprimer = impUneGrillePourDomaine;
        // With no replacement option, RecevoirGrille can't clear the resource's other periods
        // while one of them is regenerated.
        grille.SubstitutionFichiers = 0;
        rapport.FixerSemaines(semaines);
        rapport.AjusterPolices();
        PublierRapportHTML(rapport);
    } catch (const EExceptionImpressionAnnoncee& e) {
        // An empty message means there is nothing to show; the result is false in either case.
        if (!e.Message.empty())
            AfficherMessage(true, e.Message, TraduireCle("WinImpressionImpressionImpossible"), true, 0,
                            BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    // Dated after the publication has gone through, so a failed one remains to be done. Council
    // plannings get no date.
    if (mode != ModePublicationHTML::Plannings)
        rapport.ImprimableEmploi().SourceEmploi().MarquerPublication(mode == ModePublicationHTML::Semaines ? 4 : 2, Now());
    return true;
}

// ---- start-up

void InscrireGestionHTML()
{
    VOK_UNITE_INSCRITE();
    CrochetsPublicationEmplois& emplois = CrochetsDePublicationEmplois();
    // The hooks take the resource before the kind and the calendar third; the functions called
    // want the kind first and the calendar last.
    emplois.ModifieDepuisPublication = [](uint32_t ressource, uint8_t genre, uint32_t calendrier, uint8_t sorte,
                                          const TypeDomaineHebdomadaire& semaines) {
        return PublicationAFaire(genre, ressource, sorte, semaines, calendrier);
    };
    emplois.NoterPublication = [](uint32_t ressource, uint8_t genre, uint32_t calendrier, uint8_t sortes, double date,
                                  const TypeDomaineHebdomadaire& semaines) {
        DaterPublication(genre, ressource, sortes, date, semaines, calendrier);
    };
    CrochetsDeLInventaireHTML().Republier = RepublierDepuisCompagnon;
    CrochetsDesPagesNavigation().EcrirePagesDePeriodes = [](uint8_t categorie,
                                                           const std::vector<TCompagnonDePeriode>& compagnons) {
        // Tested first, because the code below takes the first companion of the list.
        if (compagnons.empty())
            return false;
        TGestionnaireHTML gestionnaire(CalculerChemins().Racine, ModePublicationHTML::Periodes);
        // Weeks outside the school year are cut off from each companion, so they appear neither in
        // the sharing out nor in the page names.
        const TypeDomaineHebdomadaire annee = InfosBase().SemainesAnnee;
        gestionnaire.InitialiserPeriodes(compagnons.front().Semaines & annee, compagnons.front().NomCompagnon);
        // The order of the list matters: where weeks are shared, a companion merged later is shown
        // above the earlier ones.
        for (size_t i = 1; i < compagnons.size(); ++i)
            gestionnaire.FusionnerPeriode(compagnons[i].Semaines & annee, compagnons[i].NomCompagnon);
        try {
            return gestionnaire.EcrirePagesPeriodes(categorie);
        } catch (const EExceptionImpressionAnnoncee& e) {
            AfficherMessage(true, e.Message, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
            return false;
        }
    };
}
