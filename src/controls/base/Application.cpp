#include "controls/base/Application.h"

#include "controls/gfx/Polices.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Exception.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"

#include <clocale>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtGui/QScreen>
#include <QtGui/QWindow>

#include <vector>

namespace {

std::vector<TGestionnaireException>& Pile()
{
    static std::vector<TGestionnaireException> pile;
    return pile;
}

// Qt's French catalogue lacks the kinds of entry its file dialogs show: a folder showed as "Folder".
class TTraducteurGenresFichiers : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char*, int) const override
    {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char* Source;
            const char* Cle;
        } genres[] = {{"Drive", "FichierGenreLecteur"},
                      {"Folder", "FichierGenreDossier"},
                      {"File Folder", "FichierGenreDossier"},
                      {"Shortcut", "FichierGenreRaccourci"},
                      {"Alias", "FichierGenreRaccourci"},
                      {"Unknown", "FichierGenreInconnu"}};
        for (const auto& g : genres)
            if (qstrcmp(source, g.Source) == 0)
                return TexteTraduit(g.Cle);
        return {};
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("VOK"));
    // The toolkit has just put the C library under the user's locale: on a French desktop strtod and printf
    // would then read and write numbers with a comma in the files and exchanges. Numbers keep the C form;
    // the French texts come from QLocale and the program's own format settings.
    std::setlocale(LC_NUMERIC, "C");
    // The program speaks French whatever the workstation's language: Qt's own dialogs, menus of the entry
    // fields, dates and month names included (but the file dialogs' date column, which Qt takes from the
    // system's locale).
    const QLocale francais(QLocale::French, QLocale::France);
    QLocale::setDefault(francais);
    auto* traducteur = new QTranslator(this);
    if (traducteur->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducteur);
    else
        delete traducteur;
    // Installed last, asked first; it answers for its own context only.
    installTranslator(new TTraducteurGenresFichiers(this));
    InstallerPolicesProgramme();
}

TApplication* Application()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

bool TApplication::notify(QObject* cible, QEvent* evenement)
{
    try {
        const bool resultat = QApplication::notify(cible, evenement);
        // Closing the main form ends the program, as the class library does.
        if (evenement->type() == QEvent::Close && cible == FMainForm.data() && evenement->isAccepted())
            FTerminated = true;
        return resultat;
    } catch (const std::exception& e) {
        TraiterException(&e);
    } catch (...) {
        TraiterException(nullptr);
    }
    return false;
}

GardeGestionnaireException::GardeGestionnaireException(TGestionnaireException gestionnaire)
{
    Pile().push_back(std::move(gestionnaire));
}

GardeGestionnaireException::~GardeGestionnaireException()
{
    Pile().pop_back();
}

void TraiterException(const std::exception* exception)
{
    if (!Pile().empty() && Pile().back()) {
        Pile().back()(exception);
        return;
    }
    AfficherException(exception);
}

void AfficherException(const std::exception* exception)
{
    std::string texte;
    if (const auto* notre = dynamic_cast<const Exception*>(exception))
        texte = notre->Message;
    else if (exception != nullptr)
        texte = TraduireCleFormat("ApplicationErreurInattendue_S", {TexteException(*exception)});
    else
        texte = TraduireCle("ApplicationErreurInattendue");
    AfficherMessage(true, texte, "", GenreMessage::Alerte, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

QString NomApplication()
{
    return QCoreApplication::applicationName();
}

QWidget* FenetreActive()
{
    if (QWidget* modale = QApplication::activeModalWidget())
        return modale;
    return QApplication::activeWindow();
}

void PlacerBoiteSansParent(QWidget* boite, bool& positionnee)
{
    if (!positionnee && boite->parentWidget() == nullptr) {
        positionnee = true;
        if (QScreen* ecran = QGuiApplication::primaryScreen())
            boite->move(ecran->availableGeometry().center() - boite->rect().center());
    }
    RattacherAFenetreActive(boite);
}

void RattacherAFenetreActive(QWidget* boite)
{
    if (boite == nullptr || boite->parentWidget() != nullptr)
        return;
    QWidget* devant = FenetreActive();
    if (devant == nullptr || devant == boite)
        return;
    boite->winId();
    devant->winId();
    QWindow* fenetre = boite->windowHandle();
    QWindow* parent = devant->window()->windowHandle();
    if (fenetre == nullptr)
        return;
    // A window in front that was attached to this box, directly or through others, stays so: attaching the box
    // back would make a loop of attachments, which the toolkit walks forever when the next modal box shows.
    for (const QWindow* w = parent; w != nullptr; w = w->transientParent())
        if (w == fenetre)
            return;
    fenetre->setTransientParent(parent);
}
