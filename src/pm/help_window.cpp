#include "pm/help_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "core/host/cp437.h"
#include "core/ipf/ipf_index.h"
#include "pm/help_builtin.h"

namespace {

constexpr int kPanelRole = Qt::UserRole;

QString fromCp437(const std::string& text) {
    return QString::fromStdString(cp437ToUtf8(text));
}

QString panelTitle(const IpfPanel& panel) {
    if (!panel.title.empty()) return fromCp437(panel.title);
    if (!panel.name.empty()) return fromCp437(panel.name);
    return QStringLiteral("Panel %1").arg(panel.res);
}

}  // namespace

HelpWindow::HelpWindow(const QString& title, const IpfLibrary& library, Callbacks callbacks)
    : library_(library), callbacks_(std::move(callbacks)) {
    setObjectName("helpWindow");
    setWindowTitle(title);

    QHBoxLayout* buttons = buildButtons();
    QWidget* views = buildViews();
    status_ = new QLabel(this);
    status_->setObjectName("helpStatus");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(views, 1);
    layout->addWidget(status_);
    resize(760, 520);

    buildContents();
    buildIndex();
    connectViews();
    addShortcuts();
    updateButtons();
}

// The row of push buttons above the views, each connected to its action.
QHBoxLayout* HelpWindow::buildButtons() {
    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* contentsButton = button("&Inhalt", "helpContentsButton");
    QPushButton* indexButton = button("In&dex", "helpIndexButton");
    back_ = button("&Zur\u00fcck", "helpBack");
    forward_ = button("&Vorw\u00e4rts", "helpForward");
    previous_ = button("Vo&rherige", "helpPrevious");
    next_ = button("&N\u00e4chste", "helpNext");
    QPushButton* helpButton = button("&Hilfe", "helpForHelp");
    buttons->addStretch();

    connect(contentsButton, &QPushButton::clicked, this, [this] { showContents(); });
    connect(indexButton, &QPushButton::clicked, this, [this] { showIndex(); });
    connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(forward_, &QPushButton::clicked, this, [this] { step(1); });
    connect(previous_, &QPushButton::clicked, this, [this] {
        if (currentPanel() > 0) showPanel(currentPanel() - 1);
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        const int p = currentPanel();
        if (p >= 0 && p + 1 < static_cast<int>(library_.panels.size())) showPanel(p + 1);
    });
    connect(helpButton, &QPushButton::clicked, this, [this] { showHelpForHelp(); });
    return buttons;
}

// The contents and index tabs beside the panel text.
QWidget* HelpWindow::buildViews() {
    tabs_ = new QTabWidget(this);
    contents_ = new QTreeWidget(tabs_);
    contents_->setObjectName("helpContents");
    contents_->setHeaderHidden(true);
    index_ = new QTreeWidget(tabs_);
    index_->setObjectName("helpIndex");
    index_->setHeaderHidden(true);
    tabs_->addTab(contents_, "Inhalt");
    tabs_->addTab(index_, "Index");

    text_ = new QTextBrowser(this);
    text_->setObjectName("helpText");
    text_->setOpenLinks(false);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(text_);
    splitter->setStretchFactor(1, 3);
    return splitter;
}

// Links in the text and entries of both trees lead to their panels.
void HelpWindow::connectViews() {
    connect(text_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { followLink(url); });
    for (QTreeWidget* tree : {contents_, index_}) {
        connect(tree, &QTreeWidget::itemActivated, this,
                [this](QTreeWidgetItem* item) { itemChosen(item); });
        connect(tree, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem* item) { itemChosen(item); });
    }
}

void HelpWindow::addShortcuts() {
    auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, action);
    };
    // Named by text: Qt 5 has no operator for a modifier with a key, and
    // joining the two enumerations by hand is deprecated in C++20.
    shortcut(QKeySequence(QStringLiteral("Alt+Left"), QKeySequence::PortableText),
             [this] { step(-1); });
    shortcut(QKeySequence(QStringLiteral("Alt+Right"), QKeySequence::PortableText),
             [this] { step(1); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    shortcut(QKeySequence(Qt::Key_F1), [this] { showHelpForHelp(); });
}

void HelpWindow::buildContents() {
    // Parents by heading level: a panel hangs below the nearest earlier
    // panel of a smaller level.
    std::vector<QTreeWidgetItem*> parents;
    std::vector<int> levels;
    for (std::size_t i = 0; i < library_.panels.size(); ++i) {
        const IpfPanel& panel = library_.panels[i];
        while (!levels.empty() && levels.back() >= panel.level) {
            levels.pop_back();
            parents.pop_back();
        }
        auto* item =
            parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, panelTitle(panel));
        item->setData(0, kPanelRole, static_cast<int>(i));
        parents.push_back(item);
        levels.push_back(panel.level);
    }
    contents_->expandAll();
}

void HelpWindow::buildIndex() {
    for (const IpfIndexGroup& group : ipfSortedIndex(library_)) {
        const IpfIndexEntry& e = library_.index[static_cast<std::size_t>(group.entry)];
        auto* item = new QTreeWidgetItem(index_);
        item->setText(0, fromCp437(e.text));
        item->setData(0, kPanelRole, e.panel);
        for (int sub : group.entries) {
            const IpfIndexEntry& s = library_.index[static_cast<std::size_t>(sub)];
            auto* child = new QTreeWidgetItem(item);
            child->setText(0, fromCp437(s.text));
            child->setData(0, kPanelRole, s.panel);
        }
    }
    index_->expandAll();
}

int HelpWindow::currentPanel() const {
    return history_.empty() ? -1 : history_[position_];
}

void HelpWindow::bringUp() {
    show();
    if (coverPagePending_) {
        coverPagePending_ = false;
        applyCoverPage();
    }
    raise();
    activateWindow();
}

void HelpWindow::setCoverPage(const QRect& frame) {
    coverPage_ = frame;
    coverPagePending_ = !isVisible();
    applyCoverPage();
}

void HelpWindow::applyCoverPage() {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    setGeometry(coverPage_.adjusted(inner.left() - outer.left(), inner.top() - outer.top(),
                                    inner.right() - outer.right(),
                                    inner.bottom() - outer.bottom()));
}

void HelpWindow::showPanel(int panel) {
    if (panel < 0 || panel >= static_cast<int>(library_.panels.size())) return;
    go(panel);
}

void HelpWindow::showHelpForHelp() {
    go(kHelpForHelp);
}

void HelpWindow::showContents() {
    tabs_->setCurrentWidget(contents_);
    if (currentPanel() < 0 && !library_.panels.empty()) go(0);
    bringUp();
    contents_->setFocus();
}

void HelpWindow::showIndex() {
    tabs_->setCurrentWidget(index_);
    bringUp();
    index_->setFocus();
    if (index_->currentItem() == nullptr && index_->topLevelItemCount() > 0) {
        index_->setCurrentItem(index_->topLevelItem(0));
    }
}

// A new entry drops whatever lay ahead of the current one in the history.
void HelpWindow::go(int entry) {
    if (!history_.empty()) history_.resize(position_ + 1);
    if (history_.empty() || history_.back() != entry) history_.push_back(entry);
    position_ = history_.size() - 1;
    display(entry);
}

void HelpWindow::step(int delta) {
    if (history_.empty()) return;
    const long target = static_cast<long>(position_) + delta;
    if (target < 0 || target >= static_cast<long>(history_.size())) return;
    position_ = static_cast<std::size_t>(target);
    display(history_[position_]);
}

void HelpWindow::display(int entry) {
    status_->clear();
    if (entry == kHelpForHelp) {
        text_->setHtml(helpForHelpHtml());
    } else {
        text_->setHtml(callbacks_.render ? callbacks_.render(entry) : QString());
        // Keep the contents tree on the panel shown.
        for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
            if ((*it)->data(0, kPanelRole).toInt() == entry) {
                contents_->setCurrentItem(*it);
                break;
            }
        }
    }
    updateButtons();
    bringUp();
    text_->setFocus();
}

void HelpWindow::followLink(const QUrl& url) {
    const QString target = url.toString();
    int panel = -1;
    if (target.startsWith("panel:res:")) {
        panel = ipfFindPanelByRes(library_, target.mid(10).toInt());
    } else if (target.startsWith("panel:name:")) {
        const QByteArray name = QByteArray::fromPercentEncoding(target.mid(11).toLatin1());
        panel = ipfFindPanelByName(library_, name.toStdString());
    } else if (target.startsWith("inform:")) {
        if (callbacks_.inform) callbacks_.inform(target.mid(7).toInt());
        return;
    }
    if (panel < 0) {
        status_->setText(QStringLiteral("Dieser Verweis f\u00fchrt zu keinem Hilfetext."));
        return;
    }
    showPanel(panel);
}

void HelpWindow::itemChosen(QTreeWidgetItem* item) {
    if (item == nullptr) return;
    const int panel = item->data(0, kPanelRole).toInt();
    if (panel != currentPanel()) showPanel(panel);
}

void HelpWindow::updateButtons() {
    const int p = currentPanel();
    back_->setEnabled(!history_.empty() && position_ > 0);
    forward_->setEnabled(!history_.empty() && position_ + 1 < history_.size());
    previous_->setEnabled(p > 0);
    next_->setEnabled(p >= 0 && p + 1 < static_cast<int>(library_.panels.size()));
}
