/*
 * Copies the window's Qt accessibility tree to the surrounding page as JSON and passes the page's
 * presses back to Qt. The constructor installs a static update handler, switches the platform's
 * accessibility on so Qt reports changes, and sends the whole tree once to Module.ringmarkMirror.
 * After that, each change of a name, description, value or text sends only that node's texts to
 * Module.ringmarkMirrorChange, keyed by Qt's unique id. The page presses a control by passing that
 * id to ringmarkPress. The static current_ links the free handler to the live mirror, and the
 * destructor uninstalls the handler.
 */
#include "window/web/accessible_mirror.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

namespace ringmark {
namespace {

// How the page shows a node: a button it can press, a text it reads out,
// a group of nodes under a name, or nothing of its own (its children
// only).
QString Kind(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:  // also QAccessible::PushButton
            return QStringLiteral("button");
        case QAccessible::EditableText:
        case QAccessible::StaticText:
            return QStringLiteral("text");
        case QAccessible::Grouping:
            return QStringLiteral("group");
        default:
            return QStringLiteral("other");
    }
}

QJsonObject Texts(QAccessibleInterface* node) {
    // The id is sent as a JSON number, which is a double and so holds any 32-bit unsigned id
    // exactly; the page uses it for both change messages and presses.
    return QJsonObject{{"id", static_cast<double>(QAccessible::uniqueId(node))},
                       {"name", node->text(QAccessible::Name)},
                       {"description", node->text(QAccessible::Description)},
                       {"value", node->text(QAccessible::Value)}};
}

// Depth-first in Qt's child order, so the page's reading order follows the window's; an invisible
// child is left out together with its whole subtree.
QJsonObject Tree(QAccessibleInterface* node) {
    QJsonObject tree = Texts(node);
    tree.insert("kind", Kind(node->role()));
    QJsonArray children;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child && !child->state().invisible) children.append(Tree(child));
    }
    tree.insert("children", children);
    return tree;
}

// The hook is looked up on Module by name at each call, so a page that defines none simply drops
// the message.
void SendToPage(const char* hook, const QJsonObject& object) {
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // clang-format off
    EM_ASM({
        var hook = Module[UTF8ToString($0)];
        if (hook) hook(JSON.parse(UTF8ToString($1)));
    }, hook, json.constData());
    // clang-format on
}

}  // namespace

AccessibleMirror* AccessibleMirror::current_ = nullptr;

AccessibleMirror::AccessibleMirror(QWidget* window) : QObject(window), window_(window) {
    current_ = this;
    // Qt tells of changes only while assistive technology is said to be
    // listening; the browser platform has none of its own to say so.
    QAccessible::installUpdateHandler(&AccessibleMirror::Updated);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    SendTree();
}

AccessibleMirror::~AccessibleMirror() {
    QAccessible::installUpdateHandler(nullptr);
    current_ = nullptr;
}

void AccessibleMirror::SendTree() {
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window_)) {
        SendToPage("ringmarkMirror", Tree(root));
    }
}

void AccessibleMirror::Updated(QAccessibleEvent* event) {
    // Events that come with no live mirror are ignored.
    if (!current_) return;
    switch (event->type()) {
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::ValueChanged:
        case QAccessible::TextUpdated:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
            // Only the node's texts go out, with no kind or children, so the page updates an
            // existing node in place.
            if (QAccessibleInterface* node = event->accessibleInterface()) {
                SendToPage("ringmarkMirrorChange", Texts(node));
            }
            break;
        default:
            break;
    }
}

bool AccessibleMirror::Press(unsigned id) {
    // An unknown id, a node without actions, or one without a press action (a text or a group)
    // gives false and presses nothing.
    QAccessibleInterface* node = QAccessible::accessibleInterface(id);
    if (!node || !node->actionInterface() ||
        !node->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction())) {
        return false;
    }
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Exposes Press to the page as Module.ringmarkPress.
EMSCRIPTEN_BINDINGS(ringmark_accessible_mirror) {
    emscripten::function("ringmarkPress", &AccessibleMirror::Press);
}

}  // namespace ringmark
