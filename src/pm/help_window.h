// The help window of a help instance: the panel text with working links,
// a contents tree and the index beside it, history and panel order.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/ipf/ipf_library.h"

class QLabel;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

class HelpWindow : public QWidget {
  public:
    // The history entry of the help manager's own "help for help" panel.
    static constexpr int kHelpForHelp = -2;

    struct Callbacks {
        std::function<QString(int panel)> render;  // a panel's HTML
        std::function<void(int res)> inform;       // a :link reftype=inform
    };

    HelpWindow(const QString& title, const IpfLibrary& library, Callbacks callbacks);

    // Each shows and activates the window.
    void showPanel(int panel);
    void showHelpForHelp();
    void showContents();
    void showIndex();

    // The panel shown (index into the library), kHelpForHelp, or -1.
    int currentPanel() const;

    // Places the window, frame included, on this screen rectangle. Before
    // the window is first shown its frame is unknown; the rectangle is then
    // applied again once it is.
    void setCoverPage(const QRect& frame);

  private:
    const IpfLibrary& library_;
    Callbacks callbacks_;
    std::vector<int> history_;
    std::size_t position_ = 0;  // current entry; valid when history_ is not empty
    QRect coverPage_;
    bool coverPagePending_ = false;

    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QTreeWidget* index_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;

    QHBoxLayout* buildButtons();
    QWidget* buildViews();
    void connectViews();
    void addShortcuts();
    void buildContents();
    void buildIndex();
    void display(int entry);
    void go(int entry);
    void step(int delta);
    void followLink(const QUrl& url);
    void itemChosen(QTreeWidgetItem* item);
    void updateButtons();
    void bringUp();
    void applyCoverPage();
};
