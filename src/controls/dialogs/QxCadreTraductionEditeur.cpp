/*
 * Builds around a rich-text frame the box that a key's stored help text describes, and shows it
 * inside the editor or, when detached, as a window of its own. The setters keep header, text,
 * title, mode and the table of kinds in fields and pass them to the present box; changing the kind
 * reads the edited values back, deletes the old box and builds another from the fields.
 * FChargement suspends the kind check and the reading back while a description is loaded, FOccupe
 * keeps setters off the frame while it is read, and FAligne lets the box follow the editor's size.
 */
#include "controls/dialogs/QxCadreTraductionEditeur.h"
#include "framework/base/Crochets.h"

#include "controls/forms/QxFormArrondie.h"
#include "controls/dialogs/QxMessages.h"
#include "controls/dialogs/QxMrFicheEditeur.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"

TQxTraductionEditeur::TQxTraductionEditeur(QWidget* owner) : TQxTraductionEditeur(owner, nullptr, false)
{
}

TQxTraductionEditeur::TQxTraductionEditeur(QWidget* owner, TQxbsSkinData* skin, bool detache)
    : TQxSkinFrame(owner, skin), FSkin(skin), FDetache(detache)
{
    Initialiser();
    InitialiserTraduction();
}

TQxTraductionEditeur::~TQxTraductionEditeur()
{
    // A detached box has no parent: it goes with the editor that made it.
    delete Hote();
    FBoite = nullptr;
    FCadre = nullptr;
}

void TQxTraductionEditeur::InitialiserTraduction()
{
    FHeader = TEnTeteTexte();
    FTexteRiche.clear();
    FMode = QxMVisualisation;
    FGenres[QxAucun] = {false, {}};
    FGenres[QxBoite] = {false, {QxBFermer}};
    FGenres[QxInformation] = {false, {QxBFermer}};
    FGenres[QxConfirmation] = {false, {QxBCancel, QxBOK}};
    FGenres[QxAide] = {true, {QxBFermer}};
    FCadre = nullptr;
    FBoite = nullptr;
    // FTypeConstruit starts at QxAucun, so without this flag a first request for QxAucun would
    // look already built and make no frame.
    FConstruit = false;
    FTitre.clear();
    FOccupe = false;
    // Last, because it reads the table, title and mode set above. QxAide is allowed, so this
    // builds the assistant box at once, before any description is loaded.
    SetTypeCourant(QxAide);
}

// The outermost widget to size, show or delete: the box when there is one, as it holds the frame,
// else the bare frame. Null before the first build.
QWidget* TQxTraductionEditeur::Hote() const
{
    return FBoite != nullptr ? static_cast<QWidget*>(FBoite) : static_cast<QWidget*>(FCadre);
}

void TQxTraductionEditeur::Aligner()
{
    // FAligne is off while a host is being made or a header applied; a resize of the editor then
    // must not force its old size on the host.
    if (QWidget* hote = Hote(); hote != nullptr && FAligne && !FDetache)
        hote->setGeometry(rect());
}

void TQxTraductionEditeur::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    Aligner();
}

// ---- Loading

namespace {

// The stored help text of a key; ETexteAideIntrouvable says why there is none.
TDescriptionAide DescriptionAideOuErreur(const std::string& cle)
{
    // absente tells a key with no text from one whose text cannot be read; raison goes only into
    // the second message.
    std::string raison;
    bool absente = false;
    std::optional<TDescriptionAide> description = ChargerDescriptionAide(cle, raison, absente);
    if (!description)
        throw ETexteAideIntrouvable(absente ? TraduireCleFormat("QxTraductionAideIntrouvable", {cle})
                                            : TraduireCleFormat("QxTraductionAideIllisible", {cle, raison}));
    return std::move(*description);
}

} // namespace

// The description is read whole before any property is set, so a key that fails leaves the editor
// as it was.
void TQxTraductionEditeur::ChargerCle(const std::string& cle)
{
    const TDescriptionAide description = DescriptionAideOuErreur(cle);
    LireDescription(description);
}

void TQxTraductionEditeur::LireDescription(const TDescriptionAide& d)
{
    // The destructor clears the flag even when a setter throws; left on, it would keep
    // VerifierType from ever running again.
    struct Chargement {
        bool& Drapeau;
        explicit Chargement(bool& drapeau) : Drapeau(drapeau) { Drapeau = true; }
        ~Chargement() { Drapeau = false; }
    };
    {
        Chargement chargement(FChargement);
        if (d.Header)
            SetHeader(*d.Header);
        if (d.TexteRiche)
            SetTexteRiche(QString::fromStdString(*d.TexteRiche));
        if (d.Titre)
            SetTitre(QString::fromStdString(*d.Titre));
        if (d.LargeurEditeur)
            SetLargeurEditeur(*d.LargeurEditeur);
        if (d.HauteurEditeur)
            SetHauteurEditeur(*d.HauteurEditeur);
        for (size_t genre = 0; genre < d.Genres.size(); ++genre) {
            if (!d.Genres[genre])
                continue;
            // Works on a copy, so a part the description omits keeps its present value and the
            // kind is replaced in one call.
            TEditeurPossible valeur = FGenres[genre];
            if (d.Genres[genre]->Possible)
                valeur.Possible = *d.Genres[genre]->Possible;
            // The description gives the set as raw bits, bit n for code n: cancel (5) and OK (6)
            // make 32 + 64 = 96.
            if (d.Genres[genre]->Boutons)
                valeur.Boutons.Bits = *d.Genres[genre]->Boutons;
            SetByIndex(static_cast<int32_t>(genre), valeur);
        }
        if (d.TypeCourant)
            SetTypeCourant(static_cast<TQxTypeEditeur>(*d.TypeCourant));
    }
    // A description naming a kind it does not allow shows the first kind it allows, so that the box shown
    // and TypeCourant agree.
    VerifierType();
}

// ---- Properties

void TQxTraductionEditeur::SetHeader(const TEnTeteTexte& entete)
{
    FHeader = entete;
    AppliquerEnTete();
}

void TQxTraductionEditeur::SetTexteRiche(const QString& html)
{
    FTexteRiche = html;
    if (!FOccupe && FCadre != nullptr)
        FCadre->SetContenuRTF(html);
}

void TQxTraductionEditeur::SetTitre(const QString& titre)
{
    FTitre = titre;
    // Only the plain and assistant boxes carry the editor's title; information and confirmation
    // make their own. The field still keeps it for the next box built.
    if (FBoite != nullptr && (FTypeConstruit == QxBoite || FTypeConstruit == QxAide))
        AfficherTitre(titre);
}

QString TQxTraductionEditeur::TitreAffiche() const
{
    if (FTypeConstruit == QxAide)
        return static_cast<TQxMrFicheEditeur*>(FBoite)->Caption();
    return static_cast<TQxBoiteDeDialogueGenerale*>(FBoite)->Caption();
}

void TQxTraductionEditeur::AfficherTitre(const QString& titre)
{
    // The cast relies on FTypeConstruit, the kind really built, and not on FTypeCourant, which can
    // name another kind during loading. The caller must have checked that FBoite is not null.
    if (FTypeConstruit == QxAide)
        static_cast<TQxMrFicheEditeur*>(FBoite)->SetCaption(titre);
    else
        static_cast<TQxBoiteDeDialogueGenerale*>(FBoite)->SetCaption(titre);
}

int32_t TQxTraductionEditeur::LargeurEditeur() const
{
    if (FBoite != nullptr)
        return FBoite->ClientWidth();
    return FCadre != nullptr ? FCadre->width() : width();
}

int32_t TQxTraductionEditeur::HauteurEditeur() const
{
    if (FBoite != nullptr)
        return FBoite->ClientHeight();
    return FCadre != nullptr ? FCadre->height() : height();
}

void TQxTraductionEditeur::SetLargeurEditeur(int32_t largeur)
{
    ChangerTailleEditeur(true, largeur);
}

void TQxTraductionEditeur::SetHauteurEditeur(int32_t hauteur)
{
    ChangerTailleEditeur(false, hauteur);
}

void TQxTraductionEditeur::ChangerTailleEditeur(bool largeur, int32_t taille)
{
    if (FOccupe || FCadre == nullptr)
        return;
    if (FBoite != nullptr && largeur)
        FBoite->SetClientWidth(taille);
    else if (FBoite != nullptr)
        FBoite->SetClientHeight(taille);
    else
        FCadre->resize(largeur ? taille : FCadre->width(), largeur ? FCadre->height() : taille);
    // Attached, the editor first takes the host's new side and keeps its own other side; Aligner
    // then fits the host to the result.
    if (!FDetache) {
        resize(largeur ? Hote()->width() : width(), largeur ? height() : Hote()->height());
        Aligner();
    }
}

void TQxTraductionEditeur::SetMode(TQxModeEditeur mode)
{
    FMode = mode;
    if (FBoite != nullptr && FTypeConstruit == QxAide)
        static_cast<TQxMrFicheEditeur*>(FBoite)->FixerMode(mode);
    else if (FCadre != nullptr)
        FCadre->SetMode(mode);
}

const TEditeurPossible* TQxTraductionEditeur::GetByIndex(int32_t genre) const
{
    return genre >= 0 && genre <= QxAide ? &FGenres[static_cast<size_t>(genre)] : nullptr;
}

void TQxTraductionEditeur::SetByIndex(int32_t genre, const TEditeurPossible& valeur)
{
    if (genre < 0 || genre > QxAide)
        return;
    TEditeurPossible& place = FGenres[static_cast<size_t>(genre)];
    const TQxBDBoutons anciens = place.Boutons;
    place = valeur;
    VerifierType();
    // Only these two kinds are built with the buttons of the table. The test comes after
    // VerifierType, which may just have replaced the box because the new value forbids its kind.
    if (genre == FTypeCourant && (genre == QxBoite || genre == QxConfirmation) && anciens != valeur.Boutons
        && FBoite != nullptr && FTypeConstruit == genre)
        FBoite->SetBoutons(valeur.Boutons);
}

// ---- The kind of box

void TQxTraductionEditeur::VerifierType()
{
    if (FChargement)
        return;
    // QxAucun is accepted even when not marked possible. This ends the mutual calls with
    // SetTypeCourant when no kind is allowed.
    if (FTypeCourant == QxAucun || FGenres[FTypeCourant].Possible)
        return;
    // The lowest allowed kind wins: with QxBoite and QxAide allowed and QxInformation current but
    // forbidden, QxBoite is chosen. With none allowed it stays QxAucun, the bare frame.
    TQxTypeEditeur premier = QxAucun;
    for (int32_t genre = QxAucun; genre <= QxAide; ++genre)
        if (FGenres[static_cast<size_t>(genre)].Possible) {
            premier = static_cast<TQxTypeEditeur>(genre);
            break;
        }
    SetTypeCourant(premier);
}

void TQxTraductionEditeur::SetTypeCourant(TQxTypeEditeur type)
{
    if (type > QxAide)
        return;
    FTypeCourant = type;
    VerifierType();
    // The check chose another kind and has built it.
    if (FTypeCourant != type)
        return;
    // Reached while loading, when VerifierType does nothing: the forbidden kind stays in
    // FTypeCourant and the present box is kept until LireDescription makes its final check.
    if (type != QxAucun && !FGenres[type].Possible)
        return;
    if (FConstruit && type == FTypeConstruit)
        return;
    // Saves what was edited in the old frame before Construire deletes it. During loading the
    // fields already hold the description's values and must not be overwritten from the frame.
    if (!FChargement)
        LireRetour();
    Construire(type);
}

void TQxTraductionEditeur::LireRetour()
{
    if (FCadre == nullptr)
        return;
    FOccupe = true;
    FHeader = FCadre->EnTeteEditeur();
    FTexteRiche = FCadre->ContenuRTF();
    // Information and confirmation show a title of their own; reading it back would replace the
    // editor's.
    if (FBoite != nullptr && (FTypeConstruit == QxBoite || FTypeConstruit == QxAide))
        FTitre = TitreAffiche();
    FOccupe = false;
}

void TQxTraductionEditeur::Construire(TQxTypeEditeur type)
{
    // Deleting the host takes the frame with it. The pointers are cleared at once, so that Hote()
    // cannot return a deleted widget during the build.
    delete Hote();
    FBoite = nullptr;
    FCadre = nullptr;
    FAligne = false;

    QWidget* proprietaire = FDetache ? nullptr : this;
    const TClasseCadre cadre = ClasseCadre<TQxSkinCadreEditeur>();
    switch (type) {
    case QxAucun:
        FCadre = TQxCustomFrame::Creer<TQxSkinCadreEditeur>(proprietaire);
        FCadre->SetSansEcriture(true);
        break;
    case QxBoite: {
        auto* boite = new TQxSkinBoiteDeDialogue(proprietaire, FGenres[QxBoite].Boutons, FTitre, cadre, FSkin);
        boite->SetCaption(FTitre);
        FBoite = boite;
        break;
    }
    case QxInformation: FBoite = new TQxInformation(proprietaire, cadre, FSkin); break;
    case QxConfirmation:
        FBoite = new TQxConfirmation(proprietaire, FGenres[QxConfirmation].Boutons, cadre, FSkin);
        break;
    case QxAide: {
        auto* fiche = new TQxMrFicheEditeur(proprietaire, QString(), FSkin, FMode);
        fiche->SetCaption(FTitre);
        FBoite = fiche;
        break;
    }
    }
    if (FBoite != nullptr) {
        FBoite->SetSansEcriture(true);
        FBoite->setObjectName(QStringLiteral("BoiteDialogue"));
        // Null when the box's frame is of another type, hence the tests on FCadre below.
        FCadre = qobject_cast<TQxSkinCadreEditeur*>(FBoite->Cadre());
    }
    if (!FDetache) {
        // Shown inside the editor, as a part of it.
        Hote()->setParent(this, Qt::Widget);
        FAligne = true;
        Aligner();
        // Changing the parent hides a widget in Qt, so it has to be shown again.
        Hote()->show();
    }
    FTypeConstruit = type;
    FConstruit = true;
    if (FCadre != nullptr) {
        FCadre->SetMode(FMode);
        FCadre->SetTypeEditeur(type);
    }
    // The new frame has none of the former content: header and text are given again from the
    // fields, after the mode and kind.
    AppliquerEnTete();
    if (FCadre != nullptr)
        FCadre->SetContenuRTF(FTexteRiche);
}

void TQxTraductionEditeur::AppliquerEnTete()
{
    if (FOccupe || FCadre == nullptr)
        return;
    // With alignment off, the host keeps the size it has once the header is applied; the editor
    // then takes that size, instead of pressing its own on the host.
    if (!FDetache)
        FAligne = false;
    FCadre->SetEnTeteEditeur(FHeader);
    if (!FDetache) {
        resize(Hote()->size());
        FAligne = true;
        Aligner();
    }
}

// ---- Showing a key's text

int32_t ExecuterEditeurTraduction(const std::string& cle, TQxbsSkinData* skin)
{
    if (cle.empty())
        return 0;
    // Read first, so that a key without text fails before any box is made.
    const TDescriptionAide description = DescriptionAideOuErreur(cle);
    TQxTraductionEditeur editeur(nullptr, skin, true);
    editeur.LireDescription(description);
    // Taken only after loading, since the box made by the constructor may have been deleted and
    // replaced by one of another kind.
    TQxCustomBoiteDeDialogue* boite = editeur.BoiteDialogue();
    if (boite == nullptr)
        return 0; // a bare frame has no box to show
    // Cancel answers 2, OK and close 1, and 0 means no button closed it. The result is obtained
    // before the editor is destroyed, which deletes the box.
    return boite->Executer();
}

int32_t AfficherTexteAide(const std::string& cle, TQxbsSkinData* skin)
{
    try {
        return ExecuterEditeurTraduction(cle, skin);
    } catch (const Exception& e) {
        // A help button answers with a message, not with an error escaping its click.
        AfficherMessage(true, e.Message, std::string(), true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        return 0;
    }
}

void InscrireQxCadreTraductionEditeur(std::function<TQxbsSkinData*()> skin)
{
    VOK_UNITE_INSCRITE();
    // The skin is asked for at each call, so a box takes the one current at that moment; an empty
    // function gives a null skin.
    CrochetsDeFicheArrondie().EditerTraduction = [skin = std::move(skin)](const std::string& cle) -> int32_t {
        return AfficherTexteAide(cle, skin ? skin() : nullptr);
    };
}
