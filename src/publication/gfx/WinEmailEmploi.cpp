/*
 * Turns the pictures of a timetable report into mails. The report calls RecevoirGrille once per
 * grid and is lent streams to draw into; since they fill up after the call returns, the next call
 * files them through Classer under their resource in Images. The closing call, with page 0, files
 * the last picture and runs ComposerCourriers, which walks the chosen recipient kinds and, inside
 * each, the filed resources. Texts come from DefinirGenreRessourceEmploi or the stored options and
 * keep their tags until TextesDuGenre fills them in for one mail. InscrireEmailEmploi hands the
 * whole chain to the print through a factory.
 */
#include "publication/gfx/WinEmailEmploi.h"

#include "datafile/TableauIndices.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/CommentaireEquipePedagogique.h"
#include "printing/grids/WinImpressionRessourceGrille.h"

namespace winemailemploi {

namespace G = GenreDestinataireImp;

// A recipient kind as its bit in the masks GenresAutorises and Destinataires: kind 3 gives 8. The
// mask has eight bits, so a kind must be below 8; the cast would turn a higher one into 0.
uint8_t Bit(uint8_t genre)
{
    return static_cast<uint8_t>(1u << genre);
}

// Copied by range and not as a C string, because a picture holds zero bytes.
std::string Octets(const TMemoryStream& flux)
{
    return std::string(flux.Octets().begin(), flux.Octets().end());
}

} // namespace winemailemploi

// Fills in the allowed kinds, the kinds chosen at first and the default texts. The tags of
// TexteBaliseImp stay in the texts as placeholders; ComposerCourriers must therefore put in its
// table the resources that a text of that kind names.
void DefinirGenreRessourceEmploi(TOptionsEmail& o, uint8_t genre)
{
    using namespace winemailemploi;
    const std::string e = TraduireCle("WinEmailEmploi_RS_EmploiDuTemps");
    const std::string v = TraduireCle("WinEmailEmploi_RS_VeuillezTrouverVOK");
    const std::string de = TraduireCle("WinConstde");
    const std::string votre = TraduireCle("WinEmailEmploi_RS_TitreEMailVOK");
    const std::string intro = TraduireCle("WinEmailEmploi_RS_IntroductionEmailVOK");
    // Subject and title "E T", body "V T.".
    const auto textes = [&](uint8_t k, const std::string& t) { o.DefinirTextesMail(k, e + " " + t, e + " " + t, v + " " + t + "."); };
    // Names the student and then the class, so a mail using it needs both in its table:
    // ComposerCourriers adds the class for a student print and pairs student and class for the
    // guardians of a class.
    const std::string eleve = TraduireCle("WinEmailEmploi_RS_MsgDeEleve") + " " + TexteBaliseImp(0) + ", " + TexteBaliseImp(2);
    switch (genre) {
    case ProfesseurImp:
        o.GenresAutorises = Bit(G::Professeur) | Bit(G::Autre);
        o.Destinataires = Bit(G::Professeur);
        // The person concerned gets the "your timetable" wording; for other recipients the subject
        // has to name the teacher.
        o.DefinirTextesMail(G::Professeur, votre, e + " " + de + " " + TexteBaliseImp(1), intro);
        textes(G::Autre, TraduireCle("WinEmailEmploi_RS_MsgDuProfesseur") + " " + TexteBaliseImp(1));
        break;
    case ClasseImp: {
        o.GenresAutorises = Bit(G::Eleve) | Bit(G::Responsable) | Bit(G::Professeur) | Bit(G::Autre);
        o.Destinataires = Bit(G::Eleve) | Bit(G::Professeur);
        const std::string t = TraduireCle("WinEmailEmploi_RS_MsgDeLa") + " " + TexteBaliseImp(2);
        for (uint8_t k : {G::Eleve, G::Professeur, G::Autre})
            textes(k, t);
        textes(G::Responsable, eleve);
        break;
    }
    case EleveImp:
        o.GenresAutorises = Bit(G::Eleve) | Bit(G::Responsable) | Bit(G::Autre);
        o.Destinataires = Bit(G::Eleve);
        o.DefinirTextesMail(G::Eleve, votre, e + " " + de + " " + TexteBaliseImp(0), intro);
        textes(G::Responsable, eleve);
        textes(G::Autre, eleve);
        break;
    case ParticipantConseilImp: {
        o.GenresAutorises = Bit(G::Professeur);
        o.Destinataires = Bit(G::Professeur);
        const std::string titre = TraduireCle("WinEmailEmploi_RS_TitreEMailConseil");
        o.DefinirTextesMail(G::Professeur, titre, titre, TraduireCle("WinEmailEmploi_RS_IntroductionEmailConseil"));
        break;
    }
    default:
        // Parts of classes and any other kind: no kind, no text (none is given for them).
        o.GenresAutorises = 0;
        break;
    }
}

// Runs after DefinirGenreRessourceEmploi, whose mask it tests and whose texts remain wherever the
// preferences hold nothing.
void ChargerOptionsEmailEmploi(TOptionsEmail& o, uint8_t genre, const TProprietes& p, const TypeVersion& version)
{
    if (o.GenresAutorises == 0)
        return;
    if (!VersionAnterieureA(version, 13, 0, 5, 1, 4)) {
        o.ChargerOptions(p);
        return;
    }
    // Starts from the current texts and replaces the subject or the body when its key exists, each
    // independently of the other. The older keys carry no title, so the default one is passed back
    // unchanged.
    const auto lire = [&](const char* racine, uint8_t k) {
        TypeTextesMail t = o.TextesMail(k);
        const std::string objet = std::string("OptionsEMail.") + racine + ".EMailObjet";
        const std::string contenu = std::string("OptionsEMail.") + racine + ".EMailContenu";
        if (p.Existe(objet))
            t.Objet = p.LireChaine(objet, "");
        if (p.Existe(contenu))
            t.Contenu = p.LireChaine(contenu, "");
        o.DefinirTextesMail(k, t.Objet, t.Titre, t.Contenu);
    };
    // The main text belonged to the student in a student print and to the teachers otherwise. In a
    // class print the students' text has its own group, read next; the guardians' and typed
    // addresses' texts keep their defaults.
    lire("Principal", genre == EleveImp ? GenreDestinataireImp::Eleve : GenreDestinataireImp::Professeur);
    if (genre == ClasseImp)
        lire("EleveClasse", GenreDestinataireImp::Eleve);
}

// ---- TGestionnaireEmailEmploi

TGestionnaireEmailEmploi::TGestionnaireEmailEmploi(uint8_t genreRessource, const TOptionsEmail& options,
                                                   const TOptionsEmailEmploi& choix)
    : TGestionnaireEmail(options),
      FGenreRessource(genreRessource),
      // The window's choice, among the kinds the print may address.
      FDestinataires(static_cast<uint8_t>(choix.Destinataires & options.GenresAutorises)),
      FEquipes(choix.EquipesPedagogiques != nullptr ? choix.EquipesPedagogiques : options.RelationRessources())
{
}

// Defined here and not in the header, where TMemoryStream is merely declared: the unique_ptr
// members need the full type to delete it.
TGestionnaireEmailEmploi::~TGestionnaireEmailEmploi() = default;

std::string TGestionnaireEmailEmploi::NomImageGrille(uint32_t ressource, uint8_t genre, uint32_t grille)
{
    std::string nom;
    switch (genre) {
    case ProfesseurImp: nom = NomProfesseur(ressource); break;
    case ClasseImp: nom = NomClasse(ressource); break;
    case PartieImp: nom = NomPartie(ressource, 0); break;
    case EleveImp: nom = NomEleve(ressource); break;
    case ParticipantConseilImp: nom = NomResponsable(ressource); break;
    default: nom = "???"; break;
    }
    // Converted before the blanks are replaced, so a blank that the conversion might produce
    // becomes "_" too.
    nom = TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(nom), CodePageUsAscii);
    for (char& c : nom)
        if (c == ' ')
            c = '_';
    return nom + "_" + std::to_string(grille) + ".gif";
}

// Files the picture of the previous call under the resource noted then. The two arguments describe
// the grid that follows, 0 when there is none, and serve to recognise a resource's last grid. With
// nothing waiting it does nothing.
void TGestionnaireEmailEmploi::Classer(TRapport& rapport, uint32_t grilleSuivante, uint32_t ressourceSuivante)
{
    if (!FCourrier || FGrilleCourante == 0)
        return;
    std::string legende;
    auto* emploi = dynamic_cast<TRapportEmploi*>(&rapport);
    if (emploi != nullptr && ModeLegende == 1) {
        emploi->ImprimableEmploi().RenvoisEnHtml({FGrilleCourante}, false, legende);
    } else if (emploi != nullptr && ModeLegende == 2 && (grilleSuivante == 0 || ressourceSuivante != FRessourceCourante)) {
        // Reached at the resource's last grid. If resource 7 has grids 3 and 4, filing 3 with (4,
        // 7) as the next pair leaves the caption empty; filing 4 with (5, 8) puts the notes of
        // both under it. This relies on a resource's grids coming one after the other.
        const std::vector<uint32_t> grilles = emploi->ImprimableEmploi().SourceEmploi().GrillesDeRessource(FRessourceCourante);
        emploi->ImprimableEmploi().RenvoisEnHtml(grilles, grilles.size() > 1, legende);
    }
    Images.AjouterImage(FRessourceCourante, FGenreRessource, legende, FNomImage,
                        FImprimable ? winemailemploi::Octets(*FImprimable) : std::string(),
                        winemailemploi::Octets(*FCourrier));
    // Emptied once the bytes are copied: a null FCourrier is what tells the next call that nothing
    // waits.
    FCourrier.reset();
    FImprimable.reset();
}

// A positive page opens a new grid; page 0 closes the series. The streams given back stay owned by
// this object and are valid until the next call, which files and frees them.
void TGestionnaireEmailEmploi::RecevoirGrille(TRapport& rapport, int32_t page, TStream*& courrier, TStream*& imprimable)
{
    uint32_t grille = 0, ressource = 0;
    auto* emploi = dynamic_cast<TRapportEmploi*>(&rapport);
    if (page > 0 && emploi != nullptr) {
        const TRessourcesGrilles& source = emploi->ImprimableEmploi().SourceEmploi();
        const std::vector<uint32_t> grilles = source.GrillesDePage(page);
        const std::vector<uint32_t> ressources = source.RessourcesDePage(page);
        if (!grilles.empty() && !ressources.empty()) {
            grille = grilles.front();
            ressource = ressources.front();
        }
    }
    // Comes before the current grid, resource and picture name are overwritten, because they still
    // describe the picture being filed.
    Classer(rapport, grille, ressource);
    if (page > 0) {
        // A page without grid or resource gives the report no stream. The previous picture has
        // been filed all the same, and as the last of its resource since the next grid was 0.
        if (grille == 0)
            return;
        FGrilleCourante = grille;
        FRessourceCourante = ressource;
        FNomImage = NomImageGrille(ressource, FGenreRessource, grille);
        FCourrier = std::make_unique<TMemoryStream>();
        courrier = FCourrier.get();
        // The printable version's picture only when it is asked for.
        if (Options().AvecVersionImprimable) {
            FImprimable = std::make_unique<TMemoryStream>();
            imprimable = FImprimable.get();
        }
        return;
    }
    // The mails read Images, so the list is emptied after they are composed. Clearing the current
    // grid makes Classer ignore a further closing call.
    ComposerCourriers();
    Images.Vider();
    TerminerCourrier();
    FGrilleCourante = 0;
}

size_t TGestionnaireEmailEmploi::Terminer(std::vector<std::string>& echecs)
{
    // Must precede the two reads, so that the count and the failed addresses include what it
    // sends.
    EnvoyerTout();
    echecs = Envoi().DestinatairesEnEchec;
    return Envoi().NombreEnvoyes;
}

// A null table means the texts go out as written, tags included; otherwise the subject, body and
// title are filled in from the same table.
void TGestionnaireEmailEmploi::TextesDuGenre(uint8_t genre, const TTableRessourcesImp* balises)
{
    const TypeTextesMail t = Options().TextesMail(genre);
    if (balises == nullptr) {
        // DefinirTextes takes the body before the title, whereas DefinirTextesMail takes the title
        // before the body.
        DefinirTextes(t.Objet, t.Contenu, t.Titre);
        return;
    }
    std::string objet, contenu, titre;
    TBaliseImp::RemplacerBalises(t.Objet, balises, objet);
    TBaliseImp::RemplacerBalises(t.Contenu, balises, contenu);
    TBaliseImp::RemplacerBalises(t.Titre, balises, titre);
    DefinirTextes(objet, contenu, titre);
}

// One mail for the guardians of a student, with both as recipients. Pictures and texts are added
// after at least one address is found, so a student without a reachable guardian leaves no
// half-made mail.
void TGestionnaireEmailEmploi::CourrierResponsables(uint32_t eleve, const TTableRessourcesImp& balises)
{
    bool ajoute = false;
    const uint32_t r1 = Responsable1Eleve(eleve), r2 = Responsable2Eleve(eleve);
    // A guardian recorded twice is written to once: 9 and 9 become 9 and 0, and 0 is skipped like
    // an absent guardian.
    for (const uint32_t responsable : {r1, r2 != r1 ? r2 : 0u}) {
        if (responsable == 0)
            continue;
        const std::string adresse = AdresseRognee(EMailResponsable(responsable));
        if (adresse.empty())
            continue;
        AjouterDestinataire(PrenomsResponsable(responsable), NomResponsable(responsable), 0, adresse);
        ajoute = true;
    }
    if (!ajoute)
        return;
    AjouterImages(Images.ImagesCourantes());
    TextesDuGenre(GenreDestinataireImp::Responsable, &balises);
    TerminerCourrier();
}

// One mail for the teachers listed for the class in FEquipes, which is the window's choice when it
// gave one, else the relation of the options. A class missing from that list gets no mail.
void TGestionnaireEmailEmploi::CourrierProfesseursClasse(uint32_t ressource, uint8_t genre,
                                                         const TTableRessourcesImp& balises)
{
    uint32_t index = 0;
    if (FEquipes == nullptr || !FEquipes->Chercher(ressource, genre, index))
        return;
    // An entry of another type gives null; the loop is then skipped and the method ends without a
    // mail.
    const auto* profs = dynamic_cast<const TTableRessourcesImp*>(FEquipes->Objet(index));
    bool ajoute = false;
    for (uint32_t p = 0; profs != nullptr && p < profs->Nombre(); ++p) {
        const uint32_t prof = profs->Ressource(p);
        const std::string adresse = AdresseRognee(EMailProfesseur(prof));
        if (adresse.empty())
            continue;
        AjouterDestinataire(PrenomProfesseur(prof), NomProfesseur(prof), 0, adresse);
        ajoute = true;
    }
    if (!ajoute)
        return;
    AjouterImages(Images.ImagesCourantes());
    TextesDuGenre(GenreDestinataireImp::Professeur, &balises);
    TerminerCourrier();
}

// One mail shared by the students of the class or part who have an address; none when nobody has
// one.
void TGestionnaireEmailEmploi::CourrierElevesClasse(uint32_t ressource, uint8_t genre, const TTableRessourcesImp& balises)
{
    const std::unique_ptr<TTableauIndices> eleves =
        TMembresClassesEtParties::ElevesDeRessource(ressource, genre == PartieImp ? 3 : 2);
    bool ajoute = false;
    // The list may be null, and its elements are numbered from 1, unlike the teachers' table
    // above, which starts at 0.
    for (int32_t e = 1; eleves && e <= eleves->NombreElements; ++e) {
        const uint32_t eleve = eleves->Element(e);
        const std::string adresse = AdresseRognee(EmailEleve(eleve));
        if (adresse.empty())
            continue;
        AjouterDestinataire(PrenomEleve(eleve), NomEleve(eleve), 0, adresse);
        ajoute = true;
    }
    if (!ajoute)
        return;
    AjouterImages(Images.ImagesCourantes());
    TextesDuGenre(GenreDestinataireImp::Eleve, &balises);
    TerminerCourrier();
}

// Mails are composed kind by kind: the selected resources are all gone through for one kind before
// the next begins. Kinds 0 to 7 are the eight bits of FDestinataires.
void TGestionnaireEmailEmploi::ComposerCourriers()
{
    namespace G = GenreDestinataireImp;
    TTableRessourcesImp balises;
    for (uint8_t k = 0; k < 8; ++k) {
        // Premier is called for chosen kinds alone; it sets the list back to its first resource
        // and is false when no picture was filed.
        if ((FDestinataires >> k & 1) == 0 || !Images.Premier())
            continue;
        do {
            const uint32_t r = Images.RessourceCourante();
            const uint8_t g = Images.GenreCourant();
            // Emptied for each resource, or the tags could take the name of the one before. The
            // class is added where the text names it beside the student.
            balises.Vider();
            balises.Ajouter(r, g);
            if (FGenreRessource == EleveImp && (k == G::Responsable || k == G::Autre))
                balises.Ajouter(ClasseDeEleve(r), ClasseImp);
            if (k == G::Responsable) {
                if (FGenreRessource == ClasseImp || FGenreRessource == PartieImp) {
                    // The guardians get a mail per student and not one per class, because subject
                    // and body name the student. The pictures are still those of the class.
                    const std::unique_ptr<TTableauIndices> eleves =
                        TMembresClassesEtParties::ElevesDeRessource(r, FGenreRessource == PartieImp ? 3 : 2);
                    for (int32_t e = 1; eleves && e <= eleves->NombreElements; ++e) {
                        TTableRessourcesImp deEleve;
                        deEleve.Ajouter(eleves->Element(e), EleveImp);
                        deEleve.Ajouter(r, g);
                        CourrierResponsables(eleves->Element(e), deEleve);
                    }
                } else if (FGenreRessource == EleveImp) {
                    CourrierResponsables(r, balises);
                }
                // In a do-while, continue goes to the condition, so Images.Suivant() still moves
                // to the next resource.
                continue;
            }
            if (k == G::Autre) {
                AjouterImages(Images.ImagesCourantes());
                AjouterDestinatairesSaisis();
                TextesDuGenre(G::Autre, &balises);
                TerminerCourrier();
                continue;
            }
            if (k != G::Eleve && k != G::Professeur)
                continue;
            // A mail to the resource itself. Without an address neither pictures nor texts are
            // added.
            const auto personnel = [&](const std::string& adresse, const std::string& prenom, const std::string& nom,
                                       uint8_t genreTextes, bool avecBalises) {
                if (AdresseRognee(adresse).empty())
                    return;
                AjouterImages(Images.ImagesCourantes());
                AjouterDestinataire(prenom, nom, 0, adresse);
                TextesDuGenre(genreTextes, avecBalises ? &balises : nullptr);
            };
            switch (FGenreRessource) {
            case ProfesseurImp:
                personnel(EMailProfesseur(r), PrenomProfesseur(r), NomProfesseur(r), G::Professeur, true);
                break;
            case ClasseImp:
            case PartieImp:
                if (k == G::Professeur)
                    CourrierProfesseursClasse(r, g, balises);
                else
                    CourrierElevesClasse(r, g, balises);
                break;
            case EleveImp:
                personnel(EmailEleve(r), PrenomEleve(r), NomEleve(r), G::Eleve, true);
                break;
            // The participant is a guardian record but takes the teacher kind's texts, the one
            // kind DefinirGenreRessourceEmploi fills in for this print.
            case ParticipantConseilImp:
                // Council plannings keep their tags as written.
                personnel(EMailResponsable(r), PrenomsResponsable(r), NomResponsable(r), G::Professeur, false);
                break;
            default:
                break;
            }
            TerminerCourrier();
        } while (Images.Suivant());
    }
}

// ---- the program's mailer

namespace winemailemploi {

// The mailer of a timetable report: the window's stored options, else the defaults of the printed kind.
class TMessagerieEmploisProgramme : public IMessagerieEmplois {
public:
    TMessagerieEmploisProgramme(uint8_t genre, const TOptionsEmailEmploi& choix, uint8_t modeLegende)
    {
        const auto* stockees = dynamic_cast<const TOptionsEmail*>(choix.Courriel);
        // Reached when the window gave no options, or an object of another type: the cast gives
        // null in both cases.
        if (stockees == nullptr) {
            FDefaut = std::make_unique<TOptionsEmail>();
            DefinirGenreRessourceEmploi(*FDefaut, genre);
            stockees = FDefaut.get();
        }
        FGestionnaire = std::make_unique<TGestionnaireEmailEmploi>(genre, *stockees, choix);
        FGestionnaire->ModeLegende = modeLegende;
    }
    void RecevoirGrille(TRapport& rapport, int32_t page, TStream*& courrier, TStream*& imprimable) override
    {
        FGestionnaire->RecevoirGrille(rapport, page, courrier, imprimable);
    }
    size_t Terminer(std::vector<std::string>& echecs) override { return FGestionnaire->Terminer(echecs); }

private:
    // Declared before the manager built from it, hence destroyed after it; keep this order.
    std::unique_ptr<TOptionsEmail> FDefaut;
    std::unique_ptr<TGestionnaireEmailEmploi> FGestionnaire;
};

} // namespace winemailemploi

// The hook makes a new mailer for each print, so pictures and pending streams never pass from one
// print to the next.
void InscrireEmailEmploi()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeCourrierEmplois().CreerMessagerie = [](uint8_t genre, const TOptionsEmailEmploi& choix,
                                                     uint8_t modeLegende) -> std::unique_ptr<IMessagerieEmplois> {
        return std::make_unique<winemailemploi::TMessagerieEmploisProgramme>(genre, choix, modeLegende);
    };
}
