/*
 * Lets the user choose the pages and the number of copies of a print, writing each accepted value
 * straight into the TDocumentImprime that the dialog owns, so closing has nothing left to store.
 * NombrePages and PageCourante have to be in Document() before the dialog is shown, since
 * showEvent reads them and starts again from the full range. The radio buttons set the range, the
 * edits refine it when their editing ends, and EntierSaisi parses what was typed.
 */
#include "printing/timetables/ui/FicheImpressionApercuUtilLib.h"

#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

std::optional<int32_t> EntierSaisi(QLineEdit& edit) { return EntierSaisi(edit, edit.text()); }

// Parses nombre, but the message quotes the whole text of the edit. An empty text, "12a" or a
// number too large for 32 bits all count as invalid; spaces around the digits do not matter, so "
// 12 " gives 12.
std::optional<int32_t> EntierSaisi(QLineEdit& edit, const QString& nombre)
{
    bool ok = false;
    const int32_t n = nombre.trimmed().toInt(&ok);
    if (ok)
        return n;
    // The box takes the focus from the edit, which ends its editing again: one box is enough.
    static bool enCours = false;
    // The flag is static and so shared by all edits: a call made while the box is open returns
    // nothing in silence, and the handlers of this dialog then restore their stored value.
    if (enCours)
        return std::nullopt;
    enCours = true;
    // Lowers the flag on every way out, an exception included, and only after setFocus below has
    // run, so an end of editing set off by that focus change opens no second box.
    struct Fin {
        ~Fin() { enCours = false; }
    } fin;
    AfficherMessage(true, edit.text().toStdString() + " : " + TraduireCle("FicImpressionApercuLibNombreEntierAttendu"),
                    "Saisie invalide", true, 0, BoutonsMessage::OK, 0);
    edit.setFocus();
    return std::nullopt;
}

TFicheApercuImpressionUtil::TFicheApercuImpressionUtil(QWidget* parent)
    : QDialog(parent), FDocument(std::make_unique<TDocumentImprime>())
{
    setFixedSize(300, 170);
    GroupBoxSelectionPage = new QGroupBox(this);
    GroupBoxSelectionPage->setGeometry(8, 6, 284, 96);
    RadioBoutonToutesLesPages = new QRadioButton(GroupBoxSelectionPage);
    RadioBoutonToutesLesPages->setGeometry(10, 18, 260, 20);
    RadioBoutonPageEnCours = new QRadioButton(GroupBoxSelectionPage);
    RadioBoutonPageEnCours->setGeometry(10, 42, 260, 20);
    RadioBoutonPagesChoisies = new QRadioButton(GroupBoxSelectionPage);
    RadioBoutonPagesChoisies->setGeometry(10, 66, 90, 20);
    EditPremierePageImp = new QLineEdit(GroupBoxSelectionPage);
    EditPremierePageImp->setGeometry(104, 66, 50, 20);
    LabelA = new QLabel(GroupBoxSelectionPage);
    LabelA->setGeometry(160, 68, 20, 16);
    EditDernierePageImp = new QLineEdit(GroupBoxSelectionPage);
    EditDernierePageImp->setGeometry(184, 66, 50, 20);
    LabelNombreCopies = new QLabel(this);
    LabelNombreCopies->setGeometry(18, 112, 150, 16);
    EditNombreCopies = new QLineEdit(this);
    EditNombreCopies->setGeometry(170, 110, 50, 20);
    for (QLineEdit* e : {EditPremierePageImp, EditDernierePageImp, EditNombreCopies})
        e->setMaxLength(4);
    BoutonFermer = new QPushButton(this);
    BoutonFermer->setGeometry(200, 138, 92, 26);

    // clicked is not emitted by setChecked, which is why showEvent calls the handler itself.
    connect(RadioBoutonToutesLesPages, &QRadioButton::clicked, this, [this] { RadioBoutonToutesLesPagesClick(); });
    connect(RadioBoutonPageEnCours, &QRadioButton::clicked, this, [this] { RadioBoutonPageEnCoursClick(); });
    connect(RadioBoutonPagesChoisies, &QRadioButton::clicked, this, [this] { RadioBoutonPagesChoisiesClick(); });
    // editingFinished comes on Return or when the focus leaves, so a half-typed number is not
    // judged at each key.
    connect(EditPremierePageImp, &QLineEdit::editingFinished, this, [this] { EditPremierePageImpExit(); });
    connect(EditDernierePageImp, &QLineEdit::editingFinished, this, [this] { EditDernierePageImpExit(); });
    connect(EditNombreCopies, &QLineEdit::editingFinished, this, [this] { EditNombreCopiesChange(); });
    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::accept);
}

// FDocument is destroyed before the QDialog base deletes the child edits, so a handler run by an
// edit at that point would read a document that is gone.
TFicheApercuImpressionUtil::~TFicheApercuImpressionUtil()
{
    // The edits end their editing as they go with the window: nothing of it reaches this one any more.
    for (QObject* o : std::initializer_list<QObject*>{EditPremierePageImp, EditDernierePageImp, EditNombreCopies})
        o->disconnect(this);
}

void TFicheApercuImpressionUtil::showEvent(QShowEvent* e)
{
    const auto texte = [](const char* cle) { return TexteTraduit(cle); };
    setWindowTitle(texte("FicheImpressionApercuUtilLibPagesAImprimer"));
    GroupBoxSelectionPage->setTitle(QLatin1Char(' ') + texte("FicheImpressionApercuUtilLibSelectionDePage") +
                                    QLatin1Char(' '));
    RadioBoutonToutesLesPages->setText(texte("FicheImpressionApercuUtilLibToutes"));
    RadioBoutonPageEnCours->setText(texte("FicheImpressionApercuUtilLibPageEnCours") + QStringLiteral(" (") +
                                    texte("FicheImpressionApercuUtilLibPageEnCoursNo") +
                                    QString::number(FDocument->PageCourante) + QLatin1Char(')'));
    RadioBoutonPagesChoisies->setText(texte("FicheImpressionApercuUtilLibPages") + QLatin1Char(' ') +
                                      texte("FicheImpressionApercuUtilLibDe"));
    LabelA->setText(texte("FicheImpressionApercuUtilLibA"));
    LabelNombreCopies->setText(texte("FicheImpressionApercuUtilLibNbDeCopies"));
    BoutonFermer->setText(texte("FicheImpressionApercuLibFermer"));
    // With a single page, or none, the full range is the only choice left.
    const bool plusieurs = FDocument->NombrePages > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{RadioBoutonPageEnCours, RadioBoutonPagesChoisies,
                                                      EditPremierePageImp, EditDernierePageImp, LabelA})
        w->setEnabled(plusieurs);
    RadioBoutonToutesLesPages->setChecked(true);
    // Puts the document back to all pages at each show, whatever range was chosen before; the
    // number of copies is kept.
    RadioBoutonToutesLesPagesClick();
    EditNombreCopies->setText(QString::number(FDocument->NombreCopies));
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TFicheApercuImpressionUtil::AfficherPages()
{
    EditPremierePageImp->setText(QString::number(FDocument->PremierePage));
    EditDernierePageImp->setText(QString::number(FDocument->DernierePage));
}

void TFicheApercuImpressionUtil::RadioBoutonToutesLesPagesClick()
{
    // Without pages the range is 0 to 0; with 12 pages it is 1 to 12.
    FDocument->PremierePage = FDocument->NombrePages > 0 ? 1 : 0;
    FDocument->DernierePage = FDocument->NombrePages;
    AfficherPages();
}

void TFicheApercuImpressionUtil::RadioBoutonPageEnCoursClick()
{
    FDocument->PremierePage = FDocument->DernierePage = FDocument->PageCourante;
    AfficherPages();
}

void TFicheApercuImpressionUtil::RadioBoutonPagesChoisiesClick()
{
    // The first page is tested against the stored last page, then the last against the first just
    // stored: from 1 to 10, edits holding 4 and 6 give 4 to 6.
    EditPremierePageImpExit();
    EditDernierePageImpExit();
}

void TFicheApercuImpressionUtil::EditPremierePageImpExit()
{
    const std::optional<int32_t> n = EntierSaisi(*EditPremierePageImp);
    // The stored last page is the upper bound: with 2 to 3 stored, 5 is refused and the edit shows
    // 2 again until the last page has been raised.
    if (n && *n >= 1 && *n <= FDocument->DernierePage)
        FDocument->PremierePage = *n;
    EditPremierePageImp->setText(QString::number(FDocument->PremierePage));
}

void TFicheApercuImpressionUtil::EditDernierePageImpExit()
{
    const std::optional<int32_t> n = EntierSaisi(*EditDernierePageImp);
    // A last page equal to the first is accepted and makes a range of one page.
    if (n && *n >= FDocument->PremierePage && *n <= FDocument->NombrePages)
        FDocument->DernierePage = *n;
    EditDernierePageImp->setText(QString::number(FDocument->DernierePage));
}

void TFicheApercuImpressionUtil::EditNombreCopiesChange()
{
    const QString texte = EditNombreCopies->text().trimmed();
    // Both texts are replaced before the parse, so clearing the edit gives one copy and no message
    // box.
    if (texte.isEmpty() || texte == QLatin1String("0"))
        EditNombreCopies->setText(QStringLiteral("1"));
    // A negative count is no count either: the copies stay.
    if (const std::optional<int32_t> n = EntierSaisi(*EditNombreCopies); n && *n >= 1)
        FDocument->NombreCopies = *n;
    EditNombreCopies->setText(QString::number(FDocument->NombreCopies));
}
