/*
 * Runs in-place text and number entries: the public routines fill a Reglages and hand it to
 * Saisir, which creates the field over the control and runs a local event loop until the shared
 * Fins becomes nonzero. Keys, loss of focus, exceptions and calls from outside end an entry the
 * same way, by raising bits in Fins. Saisir then decides from those bits whether the text goes
 * back to the caller. As there is a single Fins, SaisirTexte and SaisirNombre first end an entry
 * already open and give up.
 */
#include "controls/edits/Saisies.h"

#include "controls/base/Application.h"
#include "framework/base/FormatSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QApplication>

#include <vector>

uint8_t EtatsSaisieEnPlace = 0;

namespace {

// Zero keeps the loop in Saisir running; any set bit stops it. The bits stay readable through
// FinsSaisie after the entry, until the next one clears them.
uint8_t Fins = 0;
QPointer<TChampsSaisieSimple> ChampTexte;
QPointer<TChampsSaisieNumerique> ChampNombre;
QPointer<TCompteurSaisie> Compteur;

std::vector<TTestEntreeEnCours>& TestsEntree()
{
    static std::vector<TTestEntreeEnCours> tests;
    return tests;
}

std::vector<TFinEntreeEnCours>& FinsEntree()
{
    static std::vector<TFinEntreeEnCours> fins;
    return fins;
}

bool EstEntree(int touche)
{
    return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

bool Visible(const QWidget* champ)
{
    return champ != nullptr && champ->isVisible();
}

// How the four routines differ.
constexpr int32_t LongueurSaisieParDefaut = 255;

struct Reglages {
    TypeDonnee Type = TypeDonnee::Texte;
    QRect Rectangle;
    int32_t LongueurMax = LongueurSaisieParDefaut;
    bool SelectionAuto = false;
    bool Obligatoire = false;
    bool AvecBordure = false;
    bool Masque = false;
    bool Nombre = false;
    bool NegatifAutorise = false;
    std::string MasqueNombre;
    bool AvecCompteur = false;
    bool PoliceNoire = false;
    QFont Police;
    int32_t MargeDroite = 2;
};

// What every entry says: what it holds, where, how long, whether it starts selected or must not stay empty,
// and its font.
Reglages ReglagesEntree(TypeDonnee type, const QRect& rectangle, int32_t longueurMax, bool selectionAuto,
                        bool obligatoire, const QFont& police)
{
    Reglages r;
    r.Type = type;
    r.Rectangle = rectangle;
    r.LongueurMax = longueurMax;
    r.SelectionAuto = selectionAuto;
    r.Obligatoire = obligatoire;
    r.Police = police;
    return r;
}

// Creates the field, runs the loop, reads it back. The control may go during the loop (every event is
// dispatched): the entry then ends cancelled without touching it.
bool Saisir(QWidget* controle, const Reglages& r, TFonctionTouche fonctionTouche,
            TypeToucheDeValidation& toucheFinale, std::string& texte, bool depuisListe)
{
    if (controle == nullptr)
        return false;
    QPointer<QWidget> garde(controle);
    QPointer<TChampsSaisieSimple> champ;
    QPointer<TCompteurSaisie> compteur;
    if (r.Nombre) {
        auto* n = new TChampsSaisieNumerique(controle);
        // Done before setText below, so that a starting text outside the mask is already tolerated
        // when the validator meets it.
        n->FixerMasque(r.MasqueNombre, r.NegatifAutorise, QString::fromStdString(texte));
        ChampNombre = n;
        champ = n;
        if (r.AvecCompteur) {
            compteur = new TCompteurSaisie(n, controle);
            compteur->hide();
            Compteur = compteur;
        }
    } else {
        champ = new TChampsSaisieSimple(controle);
        ChampTexte = champ;
    }
    champ->hide();
    // Cleared before the field is shown and focused: bits left by the previous entry would stop
    // the loop at once, while an end raised during the setup must still count.
    Fins = 0;
    champ->setFrame(r.AvecBordure);
    champ->setFont(r.Police);
    if (r.PoliceNoire) {
        QPalette p = champ->palette();
        p.setColor(QPalette::Text, Qt::black);
        champ->setPalette(p);
    }
    if (!r.Nombre)
        champ->setMaxLength(r.LongueurMax);
    champ->setText(QString::fromStdString(texte));
    champ->setCursorPosition(0);
    champ->Obligatoire = r.Obligatoire;
    if (r.Masque) {
        champ->setEchoMode(QLineEdit::Password);
        champ->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
    champ->FonctionTouche = fonctionTouche != nullptr ? fonctionTouche : ToucheValidationRetour;

    {
        const GardeGestionnaireException gestionnaire([](const std::exception* e) {
            Fins |= FinSaisie::Erreur;
            AfficherException(e);
        });
        // With an empty rectangle the field stays hidden and without focus, yet the loop runs; the
        // entry then ends through TerminerSaisieEnCours, an exception or the loss of the control.
        if (!r.Rectangle.isEmpty()) {
            // Example: a rectangle 101 wide and 21 high gives hauteur 20 and largeur 100. With a
            // spinner, largeur drops by 19 / 2 = 9 to 91, and the spinner sits at left + 91, 10
            // wide and 22 high.
            const int hauteur = r.Rectangle.height() - 1;
            int largeur = r.Rectangle.width() - 1;
            // The spinner takes its room from the field, one pixel higher and two taller.
            if (compteur)
                largeur -= (hauteur - 1) / 2;
            champ->setGeometry(r.Rectangle.left(), r.Rectangle.top(), largeur, hauteur);
            if (compteur)
                compteur->setGeometry(r.Rectangle.left() + largeur, r.Rectangle.top() - 1, hauteur / 2, hauteur + 2);
            champ->setTextMargins(2, 0, r.MargeDroite, 0);
            champ->show();
            champ->setFocus(Qt::OtherFocusReason);
            if (r.SelectionAuto || r.Nombre)
                champ->selectAll();
            if (compteur)
                compteur->show();
        }
        // WaitForMoreEvents sleeps until something happens, so the pointers are tested before each
        // wait: once the field is gone, none of its key or focus events can raise Fins.
        while (Fins == 0) {
            if (garde.isNull() || champ.isNull()) {
                Fins = FinSaisie::Annulee;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    if (compteur) {
        compteur->raise();
        compteur->hide();
    }
    // Tested again because the control may have gone in the very event that raised Fins. The
    // caller's texte and toucheFinale are then left untouched.
    if (garde.isNull() || champ.isNull()) {
        delete compteur.data();
        return false;
    }
    // Hiding a focused field makes it lose the focus, and focusOutEvent may then turn an outside
    // validation of a blank required field into a cancel, so Fins is read after this.
    champ->hide();
    // Copied even when the entry is cancelled; it is still tvAucune if no key taken by the key
    // function ended the entry.
    toucheFinale = champ->ToucheFinale;
    if (depuisListe && (Fins & FinSaisie::DeLExterieur) != 0 && champ->Obligatoire && champ->text().trimmed().isEmpty())
        Fins = FinSaisie::Annulee;
    bool resultat = false;
    // Annulee and Erreur win over Validee: Fins at 1, 9 or 25 returns the text, while 3 returns
    // false and leaves texte as it was.
    if ((Fins & FinSaisie::Validee) != 0 && (Fins & (FinSaisie::Annulee | FinSaisie::Erreur)) == 0) {
        QString t = champ->text().trimmed();
        if (r.Nombre) {
            const qsizetype virgule = t.indexOf(u',');
            if (virgule >= 0)
                t[virgule] = QChar::fromLatin1(FormatSettings().DecimalSeparator);
        }
        texte = t.toStdString();
        resultat = true;
    }
    delete compteur.data();
    delete champ.data();
    return resultat;
}

} // namespace

uint8_t FinsSaisie()
{
    return Fins;
}

bool ToucheValidationRetour(int touche, Qt::KeyboardModifiers etat, bool caretAuDebut, bool caretALaFin,
                            TypeToucheDeValidation& toucheFinale)
{
    (void)etat;
    (void)caretAuDebut;
    (void)caretALaFin;
    if (!EstEntree(touche))
        return false;
    toucheFinale = TypeToucheDeValidation::tvRetour;
    return true;
}

bool ToucheValidationRetourTabulation(int touche, Qt::KeyboardModifiers etat, bool caretAuDebut,
                                      bool caretALaFin, TypeToucheDeValidation& toucheFinale)
{
    // Shift+Tab arrives as Key_Backtab, which neither test here takes, so it moves the focus as
    // usual instead of ending the entry as a key.
    if (touche == Qt::Key_Tab) {
        toucheFinale = TypeToucheDeValidation::tvTabulationAvant;
        return true;
    }
    return ToucheValidationRetour(touche, etat, caretAuDebut, caretALaFin, toucheFinale);
}

// --- Fields --------------------------------------------------------------------------------------

void TChampsSaisieSimple::TerminerSaisie(bool valider)
{
    if (!valider || (Obligatoire && Vide()))
        Fins = FinSaisie::Annulee;
    else
        Fins = FinSaisie::Validee | FinSaisie::ParTouche | FinSaisie::DeLExterieur;
}

bool TChampsSaisieSimple::event(QEvent* e)
{
    // Tab reaches the field when the key function ends on it, instead of moving the focus.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // A trial on a copy, with both caret flags false, so ToucheFinale stays untouched;
            // keyPressEvent then asks the function again with the real flags. If the trial
            // refuses, QLineEdit::event may move the focus, and focusOutEvent then ends the entry.
            TypeToucheDeValidation essai = ToucheFinale;
            if (FonctionTouche != nullptr && FonctionTouche(k->key(), k->modifiers(), false, false, essai)) {
                keyPressEvent(k);
                return true;
            }
        }
    }
    return QLineEdit::event(e);
}

void TChampsSaisieSimple::keyPressEvent(QKeyEvent* e)
{
    // Tested before the key function, which therefore cannot take Escape; a blank required field
    // can be left this way too.
    if (e->key() == Qt::Key_Escape) {
        Fins |= FinSaisie::Annulee;
        e->accept();
        return;
    }
    // In "abc", caret 0 sets auDebut and caret 3 sets aLaFin; in an empty field both are true.
    const bool sansSelection = !hasSelectedText();
    const bool auDebut = sansSelection && cursorPosition() == 0;
    const bool aLaFin = sansSelection && cursorPosition() == text().size();
    // Kept in a copy until the required test has passed, so that a refused key is not recorded as
    // the final one.
    TypeToucheDeValidation finale = ToucheFinale;
    if (FonctionTouche != nullptr && FonctionTouche(e->key(), e->modifiers(), auDebut, aLaFin, finale)) {
        e->accept();
        // A required field waits for a text.
        if (Obligatoire && Vide())
            return;
        ToucheFinale = finale;
        Fins |= FinSaisie::Validee | FinSaisie::ParTouche;
        return;
    }
    // Enter ends the entry even when the key function did not take it. ParTouche is then not
    // raised and ToucheFinale is unchanged: Fins gets 1 here, against 9 in the branch above.
    if (EstEntree(e->key())) {
        e->accept();
        if (!(Obligatoire && Vide()))
            Fins |= FinSaisie::Validee;
        return;
    }
    if (!FiltrerCaractere(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool TChampsSaisieSimple::FiltrerCaractere(QKeyEvent* e)
{
    (void)e;
    return true;
}

void TChampsSaisieSimple::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A popup taking the keyboard for a while is not leaving.
    if (e->reason() == Qt::PopupFocusReason)
        return;
    // Losing the focus validates, with bits 1 + 8 + 16 = 25, unless the field is required and
    // blank. The test for zero protects an end already chosen: Escape followed by a loss of focus
    // stays cancelled.
    if (Fins == 0) {
        if (Obligatoire && Vide())
            Fins = FinSaisie::Annulee;
        else
            Fins = FinSaisie::Validee | FinSaisie::ParTouche | FinSaisie::DeLExterieur;
    } else if ((Fins & FinSaisie::DeLExterieur) != 0 && Obligatoire && Vide()) {
        Fins = FinSaisie::Annulee;
    }
}

TValidateurMasque::TValidateurMasque(const std::string& masque, bool negatifAutorise, QObject* parent)
    : QValidator(parent), FNegatifAutorise(negatifAutorise)
{
    if (masque.empty())
        return;
    // Once a separator is met, the digits that follow count as decimals: "999.99" gives 3 and 2,
    // "999" gives 3 and 0, where 0 forbids the separator. An empty mask has already returned and
    // keeps -1 for both.
    bool separateur = false;
    int32_t entiers = 0, decimales = 0;
    for (const char c : masque) {
        if (c == '.' || c == ',')
            separateur = true;
        else if (c == '9' || c == '#' || c == '0')
            ++(separateur ? decimales : entiers);
    }
    FEntiers = entiers;
    FDecimales = separateur ? decimales : 0;
}

QValidator::State TValidateurMasque::validate(QString& texte, int& position) const
{
    // Walking backwards keeps the indexes still to visit valid while characters are removed. A
    // blank before the caret pulls it back: "1 234" with the caret at 5 becomes "1234" with the
    // caret at 4.
    for (qsizetype i = texte.size() - 1; i >= 0; --i) {
        if (texte[i].isSpace()) {
            texte.remove(i, 1);
            if (i < position)
                --position;
        }
    }
    if (!Tolere.isEmpty() && texte == Tolere)
        return Intermediate;
    const auto chiffre = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = texte.size();
    qsizetype i = 0;
    if (i < n && texte[i] == u'-') {
        if (!FNegatifAutorise)
            return Invalid;
        ++i;
    }
    int32_t entiers = 0, decimales = 0;
    for (; i < n && chiffre(texte[i]); ++i)
        ++entiers;
    if (FEntiers >= 0 && entiers > FEntiers)
        return Invalid;
    const QChar separateur = QChar::fromLatin1(FormatSettings().DecimalSeparator);
    if (i < n && (texte[i] == u',' || texte[i] == u'.' || texte[i] == separateur)) {
        if (FDecimales == 0)
            return Invalid;
        // Rewriting the string passed in is how a typed "," or "." becomes the separator of the
        // settings. With the mask "99.9", "1,5" passes, while "1,55" has two decimals against one
        // and is refused.
        texte[i] = separateur;
        for (++i; i < n && chiffre(texte[i]); ++i)
            ++decimales;
        if (FDecimales > 0 && decimales > FDecimales)
            return Invalid;
    }
    if (i != n)
        return Invalid;
    // Empty, a lone sign or separator: on the way to a number.
    return entiers + decimales > 0 ? Acceptable : Intermediate;
}

TChampsSaisieNumerique::TChampsSaisieNumerique(QWidget* parent) : TChampsSaisieSimple(parent)
{
    // The mask bounds the length; a full field refuses a further digit instead of cutting a paste.
    setMaxLength(255);
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

void TChampsSaisieNumerique::FixerMasque(const std::string& masque, bool negatifAutorise, const QString& texte)
{
    NegatifAutorise = negatifAutorise;
    // The field owns its validator as parent, since setValidator takes no ownership; without this
    // delete, the previous one would stay until the field itself is destroyed.
    delete FValidateur;
    FValidateur = new TValidateurMasque(masque, negatifAutorise, this);
    QString copie = texte;
    int position = 0;
    if (FValidateur->validate(copie, position) == QValidator::Invalid)
        FValidateur->Tolere = texte;
    setValidator(FValidateur);
}

bool TChampsSaisieNumerique::Accepte(const QString& texte) const
{
    if (FValidateur == nullptr)
        return true;
    QString copie = texte;
    int position = 0;
    return FValidateur->validate(copie, position) != QValidator::Invalid;
}

TCompteurSaisie::TCompteurSaisie(TChampsSaisieNumerique* champ, QWidget* parent) : QWidget(parent), FChamp(champ)
{
    // A click must leave the focus in the field: if the spinner took it, focusOutEvent would end
    // the entry.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void TCompteurSaisie::Pas(int sens)
{
    if (FChamp.isNull())
        return;
    const QChar separateur = QChar::fromLatin1(FormatSettings().DecimalSeparator);
    QString texte = FChamp->text().trimmed();
    texte.replace(u',', u'.').replace(separateur, u'.');
    const qsizetype point = texte.indexOf(u'.');
    const int decimales = point < 0 ? 0 : static_cast<int>(texte.size() - point - 1);
    bool ok = true;
    const double valeur = texte.isEmpty() ? 0.0 : texte.toDouble(&ok);
    if (!ok)
        return;
    double nouvelle = valeur + sens;
    // Without negatives a step stops at zero, and the count of decimals is kept: "0.50" minus one
    // becomes "0.00". The mask is checked afterwards, so 99 under the mask "99" stays, as 100 has
    // one digit too many.
    if (nouvelle < 0 && !FChamp->NegatifAutorise)
        nouvelle = 0;
    QString resultat = QString::number(nouvelle, 'f', decimales);
    resultat.replace(u'.', separateur);
    // A full field takes nothing longer.
    if (!FChamp->Accepte(resultat))
        return;
    FChamp->setText(resultat);
    FChamp->selectAll();
}

void TCompteurSaisie::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        Pas(e->position().y() < height() / 2.0 ? 1 : -1);
}

void TCompteurSaisie::paintEvent(QPaintEvent* e)
{
    (void)e;
    QPainter p(this);
    const int w = width(), h = height(), moitie = h / 2;
    p.fillRect(rect(), palette().button());
    p.setPen(palette().mid().color());
    p.drawRect(0, 0, w - 1, moitie - 1);
    p.drawRect(0, moitie, w - 1, h - moitie - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().buttonText());
    // demi is half the arrow's base and also its height, so a width of 10 gives 3; the minimum of
    // 1 keeps a triangle on a very narrow spinner.
    const int cx = w / 2, demi = std::max(1, (w - 4) / 2);
    const int haut = moitie / 2, bas = moitie + (h - moitie) / 2;
    p.drawPolygon(QPolygon({QPoint(cx - demi, haut + 1), QPoint(cx + demi, haut + 1), QPoint(cx, haut - demi + 1)}));
    p.drawPolygon(QPolygon({QPoint(cx - demi, bas - 1), QPoint(cx + demi, bas - 1), QPoint(cx, bas + demi - 1)}));
}

// --- Routines ------------------------------------------------------------------------------------

bool SaisirTexteDansCellule(QWidget* zone, const QRect& cellule, const QFont& police, TypeDonnee type,
                            int32_t longueurMax, bool selectionAuto, bool obligatoire, TFonctionTouche fonctionTouche,
                            TypeToucheDeValidation& toucheFinale, std::string& texte)
{
    // Unlike SaisirTexte, this does not end an open entry first. The final true makes Saisir
    // cancel when a required cell left blank is validated from outside.
    Reglages r = ReglagesEntree(type, cellule, longueurMax, selectionAuto, obligatoire, police);
    r.PoliceNoire = true;
    return Saisir(zone, r, fonctionTouche, toucheFinale, texte, true);
}

bool SaisirTexte(QWidget* controle, TypeDonnee type, const QRect& rectangle, int32_t longueurMax, bool selectionAuto,
                 bool obligatoire, bool avecBordure, TFonctionTouche fonctionTouche,
                 TypeToucheDeValidation& toucheFinale, std::string& texte)
{
    // The loop of the open entry is still on the call stack and can react only after this call
    // returns. Starting another now would reset the Fins it waits on, so the caller gets false and
    // has to ask again.
    if (TerminerSaisieEnCours(false))
        return false;
    if (controle == nullptr)
        return false;
    Reglages r = ReglagesEntree(type, rectangle, longueurMax, selectionAuto, obligatoire, controle->font());
    r.AvecBordure = avecBordure;
    return Saisir(controle, r, fonctionTouche, toucheFinale, texte, false);
}

bool SaisirTexteMasque(QWidget* controle, TypeDonnee type, const QRect& rectangle, int32_t longueurMax,
                       bool obligatoire, bool avecBordure, TFonctionTouche fonctionTouche,
                       TypeToucheDeValidation& toucheFinale, std::string& texte)
{
    if (controle == nullptr)
        return false;
    Reglages r = ReglagesEntree(type, rectangle, longueurMax, false, obligatoire, controle->font());
    r.AvecBordure = avecBordure;
    r.Masque = true;
    r.PoliceNoire = true;
    return Saisir(controle, r, fonctionTouche, toucheFinale, texte, false);
}

bool SaisirNombre(QWidget* controle, TypeDonnee type, const QRect& rectangle, const std::string& masque,
                  bool avecCompteur, bool selectionAuto, bool obligatoire, TFonctionTouche fonctionTouche,
                  TypeToucheDeValidation& toucheFinale, std::string& texte, bool negatifAutorise)
{
    if (TerminerSaisieEnCours(false))
        return false;
    if (controle == nullptr)
        return false;
    Reglages r =
        ReglagesEntree(type, rectangle, LongueurSaisieParDefaut, selectionAuto, obligatoire, controle->font());
    r.MasqueNombre = masque;
    r.Nombre = true;
    r.NegatifAutorise = negatifAutorise;
    r.AvecCompteur = avecCompteur;
    r.MargeDroite = 1;
    return Saisir(controle, r, fonctionTouche, toucheFinale, texte, false);
}

TChampsSaisieSimple* ChampTexteOuvert()
{
    return ChampTexte.data();
}

TChampsSaisieNumerique* ChampNombreOuvert()
{
    return ChampNombre.data();
}

TCompteurSaisie* CompteurOuvert()
{
    return Compteur.data();
}

bool EntreeEnCours()
{
    if (Visible(ChampTexte.data()) || Visible(ChampNombre.data()))
        return true;
    for (const TTestEntreeEnCours& test : TestsEntree())
        if (test && test())
            return true;
    return false;
}

void InscrireTestEntreeEnCours(TTestEntreeEnCours test)
{
    // Nothing takes a test out again, so whatever it captures must stay valid as long as entries
    // can be queried.
    TestsEntree().push_back(std::move(test));
}

void InscrireFinEntreeEnCours(TFinEntreeEnCours fin)
{
    FinsEntree().push_back(std::move(fin));
}

bool TerminerSaisieEnCours(bool annuler)
{
    // Entries with their own loop are asked first, in order of registration; the first to report
    // that it was open ends the search, and Fins is left alone.
    for (const TFinEntreeEnCours& fin : FinsEntree())
        if (fin && fin(annuler))
            return true;
    // A field still open though hidden (empty rectangle) counts as well.
    if (!EntreeEnCours() && ChampTexte.isNull() && ChampNombre.isNull())
        return false;
    // This raises bits and returns; the field closes once control is back in Saisir. Cancelling
    // adds 1 + 2 = 3, which Saisir reads as cancelled; validating adds 1 + 8 + 16 = 25.
    Fins |= FinSaisie::Validee;
    if (annuler)
        Fins |= FinSaisie::Annulee;
    else
        Fins |= FinSaisie::ParTouche | FinSaisie::DeLExterieur;
    return true;
}
