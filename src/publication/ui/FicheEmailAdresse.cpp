/*
 * Edits the three address fields of an e-mail and fills them from an address book the user can
 * correct. ChargerAdresses comes first, since without options Valider has nowhere to write. Typed
 * text is split by Adresses and entered in the book when a field loses the focus, when the list
 * opens and when the window closes. ChoisirDansListe lends the book and a temporary selection to
 * the list window, which works on rows of its own and rewrites both on OK. Cancelling the list
 * thus leaves the book alone, while cancelling the field window keeps what was typed there.
 */
#include "publication/ui/FicheEmailAdresse.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/PiecesDialogues.h"
#include "printing/DefinitionsImpression.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/lists/GestionnaireEmailProfCours.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "publication/ui/ControlesPublication.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace fiche_email_adresse {

constexpr int32_t LignesFixes = 2; // the titles, the creation row
// Longer input is cut to these lengths, not refused; the same figures limit the entry in a cell.
constexpr size_t LongueurNom = 50, LongueurEmail = 75;
const char* const MessageDoublon = "Destinataire déjà dans la liste";

// A plain address the mailer sends to and the book keeps (a dot in its domain).
bool AdresseSimple(const std::string& adresse)
{
    return AdresseEmailValide(adresse) && TTableEmailDestinataires::AdresseValide(adresse);
}

std::string MessageAdresseInvalide(const std::string& adresse)
{
    return "L'adresse « " + adresse + " » n'est pas une adresse e-mail valide.";
}

// Trims spaces and tabs only; line breaks are separators and are dealt with in Adresses. Blank
// text must return before substr, which throws when started at npos.
std::string Rogner(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// The semicolon is a separator of Adresses, which also trims the space after it, so a joined text
// splits back into the same list: "a" and "b" give "a; b", then "a" and "b" again.
std::string Joindre(const std::vector<std::string>& adresses)
{
    std::string texte;
    for (const std::string& a : adresses)
        texte += (texte.empty() ? "" : "; ") + a;
    return texte;
}

QString SansSautsDeLigne(QString texte)
{
    // The pair goes first: "a\r\nb" becomes "a;b", whereas replacing the single characters first
    // would give "a;;b".
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    texte.replace(QLatin1Char('\n'), QLatin1Char(';'));
    texte.replace(QLatin1Char('\r'), QLatin1Char(';'));
    texte.replace(QChar(0x2029), QLatin1Char(';'));
    return texte;
}

} // namespace fiche_email_adresse
namespace fea = fiche_email_adresse;

// ---- TFicheEmailListeDestinataire

TFicheEmailListeDestinataire::TFicheEmailListeDestinataire(QWidget* owner)
    : TQxSkinFormArrondie(owner, nullptr, SkinDesSaisies(), QString::fromUtf8("Liste des destinataires"))
{
    setObjectName(QStringLiteral("FicheEmailListeDestinataire"));
    QWidget* zone = ZoneClient();
    ListeDestinataires = ListeNommee(zone, QStringLiteral("ListeDestinataires"));
    TVokStringList& l = *ListeDestinataires->Liste();
    l.LibelleCreationCourt = TraduireCle("WinConstNouveau");
    l.LibelleCreationLong = "Cliquer ici pour créer un nouveau destinataire";
    PreparerListeACoches(*ListeDestinataires, AvecCreation | AvecSuppression | AvecModification, fea::LignesFixes);
    // Turns a grid row into its record. Data rows count from 1 and FLignes from 0, so data row 3
    // is FLignes[2]; a row outside the data gives null, which the drawing routines test. The
    // pointer is good only until FLignes next changes.
    const auto ligneDe = [this](TVokStringList* liste, int32_t ligne) -> const TLigneDestinataire* {
        const uint32_t n = LigneDeDonneesFicheListe(liste, ligne);
        return n >= 1 && n <= FLignes.size() ? &FLignes[n - 1] : nullptr;
    };
    ListeDestinataires->AjouterColonne(
        "ColSelection", 17,
        [this](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            // An empty list shows no tick in the title: all_of alone would answer true for it.
            const bool tous = !FLignes.empty() && std::all_of(FLignes.begin(), FLignes.end(),
                                                              [](const auto& l) { return l.Coche; });
            if (QPainter* p = liste->Canvas(); p != nullptr && tous)
                DessinerCocheVerte(*p, r);
        },
        nullptr,
        [ligneDe](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const TLigneDestinataire* l = ligneDe(liste, ligne);
            if (QPainter* p = liste->Canvas(); p != nullptr && l != nullptr && l->Coche)
                DessinerCocheVerte(*p, r);
        },
        nullptr, std::string());
    struct TColonne {
        const char* Nom;
        int32_t Largeur;
        bool Email;
    };
    // Both text columns share one set of routines. The flag is copied into each lambda, since the
    // loop variable is gone by the time the list draws or opens an entry.
    for (const TColonne colonne : {TColonne{"ColNom", 150, false}, TColonne{"ColEmail", 203, true}}) {
        const bool email = colonne.Email;
        ListeDestinataires->AjouterColonne(
            colonne.Nom, colonne.Largeur,
            [email](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (!email) {
                    DessinerTitreFixeFicheListe(liste, "WinConstNom", r);
                    return;
                }
                if (QPainter* p = liste->Canvas()) {
                    QFont f = p->font();
                    f.setBold(true);
                    p->setFont(f);
                    p->drawText(r, Qt::AlignCenter, QStringLiteral("E-mail"));
                }
            },
            email ? TRoutineDessinColonne()
                  : TRoutineDessinColonne([](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                        DessinerCreationFicheListe(liste, r);
                    }),
            [ligneDe, email](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                const TLigneDestinataire* l = ligneDe(liste, ligne);
                if (QPainter* p = liste->Canvas(); p != nullptr && l != nullptr)
                    p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                p->fontMetrics().elidedText(QString::fromStdString(email ? l->Email : l->Nom),
                                                            Qt::ElideRight, r.width() - 5));
            },
            [this, email](TVokStringList*, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation&,
                          bool& continuer) { SaisirCellule(email ? 2 : 1, colonneGrille, ligne, continuer); },
            std::string());
    }
    // The hints: the whole name or e-mail.
    ListeDestinataires->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom,
                                                int32_t&) -> std::string {
        nom = ListeDestinataires->NomColonneVisible(int32_t(colonne));
        if (ligne < 1 || ligne > FLignes.size())
            return {};
        const TLigneDestinataire& l = FLignes[ligne - 1];
        return nom == "ColNom" ? l.Nom : nom == "ColEmail" ? l.Email : std::string();
    };
    // Ticks react to the first column only. Grid row 0 is the title and acts on the whole list; a
    // negative row lies outside the cells. The creation row has no record, so the test on n keeps
    // it from reaching InverserCoche, where n - 1 would wrap around for 0.
    ListeDestinataires->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x,
                                           int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        const TListCoord c = ListeDestinataires->Liste()->CelluleAuPoint(x, y);
        if (c.X != 0 || c.Y < 0)
            return;
        if (c.Y == 0) {
            CliquerTitreSelection();
            return;
        }
        if (const uint32_t n = LigneDeDonneesFicheListe(ListeDestinataires->Liste(), c.Y); n >= 1)
            InverserCoche(n - 1);
    };
    // Selected lines count from 1, hence the test for an empty selection before the index is
    // brought down by one.
    ListeDestinataires->SurSuppression = [this](QObject*) {
        if (ListeDestinataires->NombreLignesSelectionnees() > 0)
            Supprimer(ListeDestinataires->LigneSelectionnee(1) - 1);
    };
    // Only the first sort column counts, and anything other than the e-mail column means name
    // order.
    ListeDestinataires->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        TrierParEmail(ListeDestinataires->ColonneDeTri(1) == "ColEmail");
    };
    ListeDestinataires->setGeometry(4, 4, 392, 240);
    BtnValider = BoutonPlace(zone, "WinConstValider", "BtnValider", QRect(321, 250, 75, 25));
    BtnAnnuler = BoutonPlace(zone, "WinConstAnnuler", "BtnAnnuler", QRect(241, 250, 75, 25));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    // Valider has to run before done: the caller reads the selection as soon as exec returns 1.
    // Cancel returns 2 and skips it, so the edits made to the rows are dropped.
    BtnValider->OnClick = [this](QObject*) {
        Valider();
        done(1);
    };
    SetClientWidth(400);
    SetClientHeight(280);
}

TFicheEmailListeDestinataire::~TFicheEmailListeDestinataire() = default;

void TFicheEmailListeDestinataire::Remplir()
{
    // Marks the rows as loaded so that a later showing does not reload them over the user's edits.
    FRempli = true;
    FLignes.clear();
    if (Carnet != nullptr)
        for (uint32_t i = 0; i < Carnet->Nombre(); ++i) {
            const std::string& email = Carnet->Adresse(i);
            // E-mails are unique among the rows, which Creer and ModifierEmail keep true
            // afterwards. If the book holds an address twice, the first entry and its name win,
            // and OK writes back that one alone.
            if (std::any_of(FLignes.begin(), FLignes.end(), [&](const auto& l) { return l.Email == email; }))
                continue;
            // The tick is decided by the address, not by the name. An address of the selection
            // that the book lacks gets no row, which is why ChoisirDansListe completes the book
            // first.
            FLignes.push_back({Selection != nullptr && Selection->Existe(email), Carnet->Nom(i), email});
        }
    Trier();
}

void TFicheEmailListeDestinataire::Trier()
{
    // The second field settles equal first ones, so several rows with an empty name are ordered by
    // e-mail. Sorting moves the rows: an index held before this call may designate another
    // recipient after it.
    std::stable_sort(FLignes.begin(), FLignes.end(), [this](const auto& a, const auto& b) {
        return FParEmail ? std::tie(a.Email, a.Nom) < std::tie(b.Email, b.Nom)
                         : std::tie(a.Nom, a.Email) < std::tie(b.Nom, b.Email);
    });
    Rafraichir();
}

void TFicheEmailListeDestinataire::Rafraichir()
{
    ListeDestinataires->InitialiserLignes(int32_t(FLignes.size()), 2, 0);
    ListeDestinataires->Liste()->viewport()->update();
}

void TFicheEmailListeDestinataire::TrierParEmail(bool parEmail)
{
    FParEmail = parEmail;
    // Sets the list's own sort column to the name, so that it agrees with the rows when the order
    // was asked from another column, such as the one of the ticks.
    if (!parEmail)
        ListeDestinataires->AffecterColonneDeTri(1, "ColNom");
    Trier();
}

void TFicheEmailListeDestinataire::InverserCoche(size_t ligne)
{
    if (ligne >= FLignes.size())
        return;
    // No new sort is needed, since the order does not depend on the ticks; a repaint is enough.
    FLignes[ligne].Coche = !FLignes[ligne].Coche;
    ListeDestinataires->Liste()->viewport()->update();
}

void TFicheEmailListeDestinataire::CliquerTitreSelection()
{
    // The state is read before the loop changes it. With two rows of three ticked, tous is false
    // and all three become ticked; the next click finds them all ticked and clears them.
    const bool tous = std::all_of(FLignes.begin(), FLignes.end(), [](const auto& l) { return l.Coche; });
    for (TLigneDestinataire& l : FLignes)
        l.Coche = !tous;
    ListeDestinataires->Liste()->viewport()->update();
}

// Its result is constant so that the editing methods can refuse and return in one statement,
// before they touch a row.
bool TFicheEmailListeDestinataire::Refuser(const std::string& message)
{
    QApplication::beep();
    AfficherMessage(true, message, "", true, 0, BoutonsMessage::OK, 0);
    return false;
}

bool TFicheEmailListeDestinataire::AdresseAcceptee(const std::string& email)
{
    if (fea::AdresseSimple(email))
        return true;
    return Refuser(fea::MessageAdresseInvalide(email));
}

bool TFicheEmailListeDestinataire::ModifierNom(size_t ligne, const std::string& nom)
{
    if (ligne >= FLignes.size())
        return false;
    // Trimmed and cut before the comparison, so that what is compared is what would be stored. An
    // empty name is accepted.
    const std::string n = PremiersCaracteres(fea::Rogner(nom), fea::LongueurNom);
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (i != ligne && FLignes[i].Nom == n && FLignes[i].Email == FLignes[ligne].Email)
            return Refuser(fea::MessageDoublon);
    FLignes[ligne].Nom = n;
    Trier();
    return true;
}

bool TFicheEmailListeDestinataire::ModifierEmail(size_t ligne, const std::string& email)
{
    if (ligne >= FLignes.size())
        return false;
    // The cut comes before the check, so the address that is validated is exactly the one kept,
    // not a longer text whose end would be lost.
    const std::string e = PremiersCaracteres(fea::Rogner(email), fea::LongueurEmail);
    // An unchanged address succeeds without a check, so leaving the cell as it was raises no
    // message even if the book's address would not pass AdresseAcceptee.
    if (e == FLignes[ligne].Email)
        return true;
    if (!AdresseAcceptee(e))
        return false;
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (i != ligne && FLignes[i].Email == e)
            return Refuser(fea::MessageDoublon);
    FLignes[ligne].Email = e;
    Trier();
    return true;
}

// The e-mail is checked for form, then for duplicates by exact text, so two spellings differing in
// case count as two addresses. A refusal adds nothing.
bool TFicheEmailListeDestinataire::Creer(const std::string& nom, const std::string& email)
{
    const std::string e = PremiersCaracteres(fea::Rogner(email), fea::LongueurEmail);
    if (!AdresseAcceptee(e))
        return false;
    if (std::any_of(FLignes.begin(), FLignes.end(), [&](const auto& l) { return l.Email == e; }))
        return Refuser(fea::MessageDoublon);
    // A recipient created here starts ticked, so OK also puts it in the field being filled.
    FLignes.push_back({true, PremiersCaracteres(fea::Rogner(nom), fea::LongueurNom), e});
    Trier();
    return true;
}

void TFicheEmailListeDestinataire::Supprimer(size_t ligne)
{
    if (ligne >= FLignes.size())
        return;
    // Removing a row keeps the others in order, so a refresh replaces the sort. The book itself
    // loses the recipient only when Valider runs.
    FLignes.erase(FLignes.begin() + std::ptrdiff_t(ligne));
    Rafraichir();
}

void TFicheEmailListeDestinataire::SaisirCellule(int32_t colonne, int32_t colonneGrille, int32_t ligne,
                                                 bool& continuer)
{
    // Entry stops after this cell unless the name of a new recipient has just been typed; the
    // early returns rely on this default.
    continuer = false;
    TVokStringList* liste = ListeDestinataires->Liste();
    const bool creation = EstLigneCreationFicheListe(liste, ligne);
    // Zero marks the creation row, which has no record; the other rows must fall within 1 and the
    // number of records before n - 1 is used as an index.
    const uint32_t n = creation ? 0 : LigneDeDonneesFicheListe(liste, ligne);
    if (!creation && (n < 1 || n > FLignes.size()))
        return;
    // The entry works on a copy, so an abandoned one leaves the row intact.
    std::string texte = creation ? std::string() : colonne == 1 ? FLignes[n - 1].Nom : FLignes[n - 1].Email;
    TypeToucheDeValidation finale{};
    const int32_t longueur = int32_t(colonne == 1 ? fea::LongueurNom : fea::LongueurEmail);
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, longueur, true, colonne == 2,
                              ToucheValidationRetour, finale, texte))
        return;
    if (creation) {
        if (colonne == 1) {
            // The name waits for its e-mail: the entry passes on to the e-mail cell.
            FNomEnAttente = fea::Rogner(texte);
            continuer = true;
            return;
        }
        // The row is made only now, with both parts known. The pending name is cleared whether
        // Creer accepts or refuses, so it cannot pass to the next recipient. Going straight to the
        // e-mail cell gives an empty name.
        Creer(FNomEnAttente, texte);
        FNomEnAttente.clear();
        return;
    }
    if (colonne == 1)
        ModifierNom(n - 1, texte);
    else
        ModifierEmail(n - 1, texte);
}

// Emptying the book first is possible because the rows hold their own copies. Remplir must have
// run before, as showing the window ensures; otherwise there would be no rows and the book would
// end up empty.
void TFicheEmailListeDestinataire::Valider()
{
    if (Carnet != nullptr)
        Carnet->Vider();
    if (Selection != nullptr)
        Selection->Vider();
    for (const TLigneDestinataire& l : FLignes) {
        if (Carnet != nullptr)
            Carnet->Ajouter(l.Nom, l.Email);
        if (Selection != nullptr && l.Coche)
            Selection->Ajouter(l.Nom, l.Email);
    }
}

void TFicheEmailListeDestinataire::showEvent(QShowEvent* e)
{
    if (!FRempli)
        Remplir();
    TQxSkinFormArrondie::showEvent(e);
}

// ---- TFicheEmailAdresse

TFicheEmailAdresse::TFicheEmailAdresse(QWidget* owner)
    : TQxSkinFormArrondie(owner, nullptr, SkinDesSaisies(), QString::fromUtf8("Saisie des autres destinataires"))
{
    setObjectName(QStringLiteral("FicheEmailAdresse"));
    QWidget* zone = ZoneClient();
    // These arrays run in parallel: index 0, 1 or 2 is also the field number given to Memo,
    // ChoisirDansListe and the options, so their order cannot change alone.
    const char* const noms[] = {"BtnDirect", "BtnCopie", "BtnCopieCachee"};
    const char* const memos[] = {"MemoDirect", "MemoEnCopie", "MemoEnCopieCachee"};
    const char* const legendes[] = {"A", "Cc", "Cci"};
    const char* const conseils[] = {"Destinataires", "Destinataires en copie", "Destinataires en copie cachée"};
    // Addresses of the members, so that the loop can fill them by index.
    TQxbsSkinButton** boutons[] = {&BtnDirect, &BtnCopie, &BtnCopieCachee};
    TQxSkinMemo** champs[] = {&MemoDirect, &MemoEnCopie, &MemoEnCopieCachee};
    for (int i = 0; i < 3; ++i) {
        // Rows are 30 pixels apart, at 6, 36 and 66; the last ends at 90, above the buttons at
        // 100.
        auto* b = PlacerControle<TQxbsSkinButton>(zone, noms[i], QRect(6, 6 + 30 * i, 45, 24));
        b->SetCaption(QString::fromUtf8(legendes[i]));
        b->setToolTip(QString::fromUtf8(conseils[i]));
        b->OnClick = [this, i](QObject*) { ChoisirDansListe(i); };
        *boutons[i] = b;
        auto* m = PlacerControle<TQxSkinMemo>(zone, memos[i], QRect(56, 6 + 30 * i, 400, 24));
        // Without wrapping or scroll bars the memo looks like a one-line field; MemoChange keeps
        // line breaks out of it.
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // MemoChange goes through all three memos whichever one changed, so no text may be set
        // before this loop has created them all.
        connect(m, &QPlainTextEdit::textChanged, this, [this] { MemoChange(); });
        // Routes the memo's events to eventFilter, which watches for the loss of focus.
        m->installEventFilter(this);
        *champs[i] = m;
    }
    BtnValider = BoutonPlace(zone, "WinConstValider", "BtnValider", QRect(381, 100, 75, 25));
    BtnAnnuler = BoutonPlace(zone, "WinConstAnnuler", "BtnAnnuler", QRect(301, 100, 75, 25));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    BtnValider->OnClick = [this](QObject*) {
        // A refused address keeps the window open for correction.
        if (Valider())
            done(1);
    };
    SetClientWidth(462);
    SetClientHeight(131);
}

TFicheEmailAdresse::~TFicheEmailAdresse() = default;

void TFicheEmailAdresse::done(int resultat)
{
    // The typed addresses stay in the book, even when the window is cancelled.
    EnregistrerDansCarnet();
    TQxSkinFormArrondie::done(resultat);
}

TTableEmailDestinataires& TFicheEmailAdresse::LeCarnet()
{
    // Returned by reference, so additions go straight into the common book when no other was
    // given.
    return Carnet != nullptr ? *Carnet : DefinitionsImpression().OptionsCommunes().Destinataires;
}

TQxSkinMemo* TFicheEmailAdresse::Memo(int champ) const
{
    // Any number other than 0 or 1 gives the Bcc memo.
    return champ == 0 ? MemoDirect : champ == 1 ? MemoEnCopie : MemoEnCopieCachee;
}

std::vector<std::string> TFicheEmailAdresse::Adresses(const std::string& texte)
{
    std::vector<std::string> adresses;
    std::string courant;
    const auto finir = [&] {
        if (std::string a = fea::Rogner(courant); !a.empty())
            adresses.push_back(std::move(a));
        courant.clear();
    };
    // Separators are single ASCII bytes, which never occur inside a UTF-8 multibyte character, so
    // going byte by byte is enough. For "a; ,b" the semicolon closes "a", the comma closes a blank
    // piece that is left out, and the call after the loop adds "b", which no separator follows.
    for (char c : texte) {
        if (c == ';' || c == ',' || c == '\n' || c == '\r')
            finir();
        else
            courant += c;
    }
    finir();
    return adresses;
}

void TFicheEmailAdresse::MemoChange()
{
    // setPlainText below emits textChanged and comes back here; the flag stops that nested call.
    if (FRemplacement)
        return;
    FRemplacement = true;
    for (int champ = 0; champ < 3; ++champ) {
        TQxSkinMemo* m = Memo(champ);
        const QString texte = m->toPlainText();
        const QString remplace = fea::SansSautsDeLigne(texte);
        // Only a text that really changes is set again, because setPlainText resets the cursor and
        // the undo history. A pasted "a" and "b" on two lines becomes "a;b", with the cursor at
        // the end.
        if (remplace != texte) {
            m->setPlainText(remplace);
            m->moveCursor(QTextCursor::End);
        }
    }
    FRemplacement = false;
}

void TFicheEmailAdresse::ChargerAdresses(TOptionsEmail& options)
{
    // The address is kept for Valider, so the options must outlive the window's use.
    FOptions = &options;
    for (int champ = 0; champ < 3; ++champ)
        Memo(champ)->setPlainText(QString::fromStdString(options.AdressesDestinataires(champ)));
    EnregistrerDansCarnet();
}

// An address already in the book is skipped, so its name is not replaced by the empty one.
void TFicheEmailAdresse::EnregistrerDansCarnet()
{
    TTableEmailDestinataires& carnet = LeCarnet();
    for (int champ = 0; champ < 3; ++champ)
        for (const std::string& a : Adresses(Memo(champ)->toPlainText().toStdString()))
            if (!carnet.Existe(a))
                carnet.Ajouter("", a); // refuses what is no address
}

void TFicheEmailAdresse::ChoisirDansListe(int champ)
{
    // Gives typed addresses a row in the list, where they can show as ticked.
    EnregistrerDansCarnet();
    TTableEmailDestinataires selection;
    for (const std::string& a : Adresses(Memo(champ)->toPlainText().toStdString())) {
        std::string nom;
        LeCarnet().NomDeAdresse(a, nom);
        selection.Ajouter(nom, a);
    }
    TFicheEmailListeDestinataire liste(this);
    // Both pointers lead to objects that outlive the modal exec. The list reads them when shown
    // and rewrites them on OK, so selection then holds the ticked rows.
    liste.Carnet = &LeCarnet();
    liste.Selection = &selection;
    if (liste.exec() != 1)
        return;
    std::vector<std::string> adresses;
    for (uint32_t i = 0; i < selection.Nombre(); ++i)
        adresses.push_back(selection.Adresse(i));
    // The field's text is replaced, not added to: an address unticked or deleted in the list
    // disappears from it, and the order becomes that of the list.
    Memo(champ)->setPlainText(QString::fromStdString(fea::Joindre(adresses)));
}

bool TFicheEmailAdresse::Valider()
{
    // All the fields are checked before any is written, so a refusal leaves the options unchanged.
    // An empty field yields no address and passes.
    for (int champ = 0; champ < 3; ++champ)
        for (const std::string& a : Adresses(Memo(champ)->toPlainText().toStdString()))
            if (!fea::AdresseSimple(a)) {
                AfficherMessage(true, fea::MessageAdresseInvalide(a), "", true, 0, BoutonsMessage::OK, 0);
                Memo(champ)->setFocus();
                return false;
            }
    if (FOptions != nullptr)
        for (int champ = 0; champ < 3; ++champ)
            FOptions->DefinirAdressesDestinataires(
                champ, fea::SansSautsDeLigne(Memo(champ)->toPlainText()).toStdString());
    return true;
}

bool TFicheEmailAdresse::eventFilter(QObject* objet, QEvent* e)
{
    // The event is only observed and still goes to the base class, so the memo handles its loss of
    // focus as usual.
    if (e->type() == QEvent::FocusOut)
        EnregistrerDansCarnet();
    return TQxSkinFormArrondie::eventFilter(objet, e);
}
