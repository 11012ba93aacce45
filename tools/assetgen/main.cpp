// assetgen: lays out the data files of the program folder from their sources.
//
//   assetgen --manifest assets/manifest.txt --assets assets --out build/app
//            [--state build/assets/assetgen.state] [--force]
//
// A file is made again only when it is missing, when its manifest line changed, or
// when one of its sources or this program is newer than it. Group files and the
// settings file are written only when missing: once shipped they hold the manager's
// groups and settings.
#include "GifWriter.h"
#include "Manifest.h"
#include "Questionnaire.h"
#include "SvgRender.h"
#include "Synth.h"
#include "platform/Records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QBuffer>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

#include <bit>
#include <cstdio>
#include <memory>

using namespace assetgen;

namespace {

constexpr int kUserRecord = 326;
constexpr int kSettingsRecord = 60;

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// Written aside and put in place in one step, as the program writes its files: a build
// stopped half-way leaves the old file or the new one, on any file system.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const plat::Acces a = plat::RemplacerFichier(path, bytes); !a) {
        *error = "cannot write " + path + ": " + a.raison;
        return false;
    }
    return true;
}

QByteArray ReadFile(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + path;
        return {};
    }
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) *error = path + " is empty";
    return bytes;
}

// A group of blank users: code and name all spaces, every number and flag zero.
QByteArray BlankGroup(int users) {
    QByteArray record(kUserRecord, '\0');
    record.replace(0, 3 + 15, QByteArray(3 + 15, ' '));
    return record.repeated(users);
}

// The settings record as shipped (60 bytes): minimum efficiency 0.7, the sample group,
// French, formation mode, nobody signed in, questionnaires numbered from 3. No
// password: MotDePasse blank and Reserve23 without the mark of a hashed password, so
// the manager chooses one at the first manager action.
QByteArray ShippedSettings() {
    QByteArray r(kSettingsRecord, '\0');
    auto text = [&](int at, int width, const char* s) { r.replace(at, width, QByteArray(s).leftJustified(width, ' ', true)); };
    auto int16 = [&](int at, qint16 v) { qToLittleEndian(v, r.data() + at); };
    qToLittleEndian(std::bit_cast<quint32>(0.7f), r.data() + 2);  // EfficaciteMini
    text(6, 15, "GROUPE1.TZ2");                                    // FichierGroupe
    int16(21, 0);                                                  // Langue: French
    text(23, 15, "");                                              // Reserve23
    int16(40, 0);                                                  // ModeEvaluation: formation
    text(42, 12, "");                                              // MotDePasse: none set
    int16(54, 0);                                                  // NumUtilisateur: nobody
    int16(56, 2);                                                  // DernierNumQCM
    return r;
}

bool MakePicture(const Entry& e, const QString& assets, const QString& out, QString* error) {
    const QString ext = e.output.section('.', -1).toLower();
    const QColor ground(e.options.value("bg", "#ffffff"));
    if (!ground.isValid()) {
        *error = "bg is a colour such as #c0c0c0";
        return false;
    }
    for (const char* key : {"delay", "loop", "quality"}) {
        bool ok = true;
        if (e.options.contains(key) && e.options.value(key).toInt(&ok) < 0) ok = false;
        if (!ok) {
            *error = QString(key) + " is a whole number";
            return false;
        }
    }
    std::vector<QImage> frames;
    for (int k = 0; k < e.sources.size(); ++k) {
        const QByteArray src = ReadFile(assets + '/' + e.sources[k], error);
        if (src.isEmpty()) return false;
        auto options = e.options;
        options.insert("frame", QString::number(k + 1));
        const QByteArray svg = PrepareSvg(src, options, QSize(), error);
        if (svg.isEmpty()) { *error = e.sources[k] + ": " + *error; return false; }
        QImage img = RenderSvg(svg, e.size, error);
        if (img.isNull()) { *error = e.sources[k] + ": " + *error; return false; }
        frames.push_back(img);
    }
    QByteArray bytes;
    if (ext == "gif") {
        GifOptions g;
        g.transparent = e.options.contains("transparent");
        g.delayMs = e.options.value("delay", "100").toInt();
        g.loops = e.options.value("loop", "0").toInt();
        if (!g.transparent)
            for (QImage& f : frames) f = OnGround(f, ground);
        bytes = EncodeGif(frames, g);
    } else {
        QImage img = frames[0];
        if (ext != "png") img = OnGround(img, ground).convertToFormat(QImage::Format_RGB888);  // 24-bit
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QImageWriter w(&buf, ext == "jpeg" ? "jpg" : ext.toLatin1());
        if (ext == "jpg" || ext == "jpeg") w.setQuality(e.options.value("quality", "90").toInt());
        if (!w.write(img)) {
            *error = "cannot encode " + ext + ": " + w.errorString();
            return false;
        }
    }
    return WriteFile(out, bytes, error);
}

// Where a still picture's drawing goes beside it: "Vecteurs/<picture>.svg", so that a
// window shown larger than 15 twips per pixel draws it sharp at its size.
QString CompanionPath(const QString& outDir, const Entry& e) {
    return outDir + "/Vecteurs/" + e.writtenPath() + ".svg";
}

bool HasCompanion(const Entry& e) { return e.kind == Kind::Picture && e.sources.size() == 1; }

// The drawing of a still picture at the picture's natural size, on the picture's ground
// where the picture has one (so that it shows what the bitmap shows).
bool MakeCompanion(const Entry& e, const QString& assets, const QString& out, QString* error) {
    const QByteArray src = ReadFile(assets + '/' + e.sources[0], error);
    if (src.isEmpty()) return false;
    auto options = e.options;
    options.insert("frame", "1");
    QByteArray svg = PrepareSvg(src, options, e.size, error);
    if (svg.isEmpty()) return false;
    const QString ext = e.output.section('.', -1).toLower();
    const bool transparent = ext == "png" || (ext == "gif" && e.options.contains("transparent"));
    if (!transparent) {
        const QRectF vue = QSvgRenderer(svg).viewBoxF();
        const int racine = svg.indexOf("<svg");
        const int fin = racine < 0 ? -1 : svg.indexOf('>', racine);
        if (fin < 0 || svg.at(fin - 1) == '/') {
            *error = "no drawing in the SVG";
            return false;
        }
        const QString fond = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                                 .arg(vue.x()).arg(vue.y()).arg(vue.width()).arg(vue.height())
                                 .arg(QColor(e.options.value("bg", "#ffffff")).name());
        svg.insert(fin + 1, fond.toUtf8());
    }
    return WriteFile(out, svg, error);
}

bool MakeVector(const Entry& e, const QString& assets, const QString& out, QString* error) {
    const QByteArray src = ReadFile(assets + '/' + e.sources[0], error);
    if (src.isEmpty()) return false;
    auto options = e.options;
    options.insert("frame", "1");
    const QByteArray svg = PrepareSvg(src, options, e.size, error);
    if (svg.isEmpty()) return false;
    QSvgRenderer check(svg);
    if (!check.isValid()) {
        *error = "Qt cannot render " + e.sources[0];
        return false;
    }
    return WriteFile(out, svg, error);
}

bool MakeSound(const Entry& e, const QString& assets, const QString& out, QString* error) {
    const QByteArray src = ReadFile(assets + '/' + e.sources[0], error);
    if (src.isEmpty()) return false;
    Recipe r;
    const QStringList errors = ParseRecipe(QString::fromUtf8(src), &r);
    if (!errors.isEmpty()) {
        *error = e.sources[0] + ": " + errors.join("; ");
        return false;
    }
    return WriteFile(out, EncodeWav(Synthesise(r), r.rate), error);
}

// The pictures a questionnaire names must be files of ImQcm that a manifest makes.
bool MakeQuestionnaire(const Entry& e, const QString& assets, const QString& out, const QMap<QString, QString>& made,
                       QString* error) {
    const QByteArray src = ReadFile(assets + '/' + e.sources[0], error);
    if (src.isEmpty()) return false;
    QuestionnaireSource q = EncodeQuestionnaire(QString::fromUtf8(src));
    for (const QString& p : q.pictures)
        if (!made.contains(("ImQcm/" + p).toLower())) q.errors << "no manifest line makes ImQcm/" + p;
    if (!q.errors.isEmpty()) {
        *error = e.sources[0] + ": " + q.errors.join("; ");
        return false;
    }
    return WriteFile(out, q.records, error);
}

QMap<QString, QString> ReadState(const QString& path) {
    QMap<QString, QString> state;
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return state;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab > 0) state.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)));
    }
    return state;
}

// Qt's offscreen platform complains about a missing runtime folder on build machines;
// that is no concern of a generator, every other message is shown.
void Messages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtWarningMsg && msg.contains("XDG_RUNTIME_DIR")) return;
    err() << msg << "\n";
    err().flush();
}

}  // namespace

int main(int argc, char** argv) {
    QStringList manifestPaths;
    QString assets, outDir, statePath;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const QString next = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (a == "--manifest") { manifestPaths << next; ++i; }
        else if (a == "--assets") { assets = next; ++i; }
        else if (a == "--out") { outDir = next; ++i; }
        else if (a == "--state") { statePath = next; ++i; }
        else if (a == "--force") force = true;
        else { err() << "assetgen: unknown argument " << a << "\n"; return 2; }
    }
    if (manifestPaths.isEmpty() || outDir.isEmpty()) {
        err() << "usage: assetgen --manifest FILE [--manifest FILE ...] --out DIR [--assets DIR] [--state FILE] [--force]\n";
        return 2;
    }
    if (assets.isEmpty()) assets = QFileInfo(manifestPaths.first()).absolutePath();

    // Several manifests (one per part of the program) make one program folder: their
    // lines are read in order and no two of them may make the same file.
    QString error;
    ParseResult parsed;
    QMap<QString, QString> madeBy;  // lower-case output -> manifest that names it
    QMap<const Entry*, QString> manifestOf;
    std::vector<std::pair<QString, ParseResult>> each;
    for (const QString& path : manifestPaths) {
        const QByteArray bytes = ReadFile(path, &error);
        if (!QFileInfo::exists(path)) { err() << "assetgen: " << error << "\n"; return 2; }
        each.emplace_back(path, ParseManifest(QString::fromUtf8(bytes)));
    }
    bool parseFailed = false;
    for (auto& [path, one] : each) {
        for (const QString& e : one.errors) { err() << path << ": " << e << "\n"; parseFailed = true; }
        for (const Entry& e : one.entries) {
            if (e.kind == Kind::Folder) { parsed.entries.push_back(e); continue; }
            const QString key = e.writtenPath().toLower();
            if (madeBy.contains(key)) {
                err() << path << ": line " << e.line << ": " << e.writtenPath() << " is already made by " << madeBy[key] << "\n";
                parseFailed = true;
                continue;
            }
            madeBy.insert(key, path);
            parsed.entries.push_back(e);
        }
    }
    if (parseFailed) return 2;
    for (const Entry& e : parsed.entries) manifestOf.insert(&e, madeBy.value(e.writtenPath().toLower()));

    // What must be made, before starting Qt's graphics (not needed when nothing is).
    const QDateTime self = QFileInfo(QFileInfo("/proc/self/exe").exists() ? QString("/proc/self/exe")
                                                                          : QString::fromLocal8Bit(argv[0]))
                               .lastModified();
    QMap<QString, QString> state = ReadState(statePath);
    std::vector<const Entry*> todo;
    bool needGui = false;
    int missingSources = 0;
    for (const Entry& e : parsed.entries) {
        const QString out = outDir + '/' + e.writtenPath();
        if (e.kind == Kind::Folder) { QDir().mkpath(out); continue; }
        if (e.kind == Kind::Group || e.kind == Kind::Settings) {
            if (!QFileInfo::exists(out)) todo.push_back(&e);
            continue;
        }
        const QFileInfo made(out);
        bool stale = force || !made.exists() || state.value(e.writtenPath()) != e.text || made.lastModified() < self;
        stale |= HasCompanion(e) && !QFileInfo::exists(CompanionPath(outDir, e));
        for (const QString& s : e.sources) {
            const QFileInfo src(assets + '/' + s);
            if (!src.exists()) {
                err() << manifestOf.value(&e) << ": line " << e.line << ": no source " << s << "\n";
                ++missingSources;
            }
            stale |= src.lastModified() > made.lastModified();
        }
        if (stale) {
            todo.push_back(&e);
            needGui |= e.kind == Kind::Picture || e.kind == Kind::Vector;
        }
    }
    if (missingSources) return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");  // renders headless, on a build machine too
    qInstallMessageHandler(Messages);
    std::unique_ptr<QCoreApplication> app;
    if (needGui) app = std::make_unique<QGuiApplication>(argc, argv);
    else app = std::make_unique<QCoreApplication>(argc, argv);

    int failures = 0;
    for (const Entry* e : todo) {
        const QString out = outDir + '/' + e->writtenPath();
        bool ok = false;
        switch (e->kind) {
        case Kind::Group: ok = WriteFile(out, BlankGroup(e->users), &error); break;
        case Kind::Settings: ok = WriteFile(out, ShippedSettings(), &error); break;
        case Kind::Picture:
            ok = MakePicture(*e, assets, out, &error) &&
                 (!HasCompanion(*e) || MakeCompanion(*e, assets, CompanionPath(outDir, *e), &error));
            break;
        case Kind::Vector: ok = MakeVector(*e, assets, out, &error); break;
        case Kind::Sound: ok = MakeSound(*e, assets, out, &error); break;
        case Kind::Questionnaire: ok = MakeQuestionnaire(*e, assets, out, madeBy, &error); break;
        case Kind::Copy: {
            const QByteArray bytes = ReadFile(assets + '/' + e->sources[0], &error);
            ok = QFileInfo::exists(assets + '/' + e->sources[0]) && WriteFile(out, bytes, &error);
            break;
        }
        case Kind::Folder: ok = true; break;
        }
        if (ok) {
            state.insert(e->writtenPath(), e->text);
        } else {
            state.remove(e->writtenPath());
            err() << manifestOf.value(e) << ": line " << e->line << ": " << e->output << ": " << error << "\n";
            ++failures;
        }
    }
    if (!statePath.isEmpty()) {
        QByteArray bytes;
        for (auto it = state.cbegin(); it != state.cend(); ++it) bytes += (it.key() + '\t' + it.value() + '\n').toUtf8();
        WriteFile(statePath, bytes, &error);
    }
    if (!todo.empty())
        QTextStream(stdout) << "assetgen: " << (todo.size() - failures) << " file(s) made in " << outDir << "\n";
    return failures ? 1 : 0;
}
