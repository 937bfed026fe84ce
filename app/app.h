#pragma once
// The application object and the start-up sequence.

#include <QObject>
#include <QString>

class StartWindow;

// The program's application object: one for the run, owned by the
// QApplication. It carries the version data and handles no event itself.
class App : public QObject {
public:
    struct VersionData {
        int major = 0, minor = 0, bugFix = 0, nonRelease = 0, stageCode = 0;
        QString shortVersion, longVersion, packageInformation;
    };

    App();
    ~App() override;

    // The application object, or nullptr before start-up has made it.
    static App* Instance();

    const VersionData& Version() const { return version_; }
    void SetVersionData(const VersionData& version) { version_ = version; }

    // Whether the application handles the named event: it handles none.
    bool IsEventImplemented(const QString& eventName) const;

private:
    VersionData version_;
};

// Start-up up to the event loop, on the QApplication that exists: module
// variables back to zero, the application object with its version data and
// menu bar, then the start window, visible from its creation on.
StartWindow& StartUp();

// The whole run: the QApplication, start-up, the event loop. Returns the
// process's exit code.
int Main(int argc, char** argv);
