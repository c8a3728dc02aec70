#include "console/ui/ConsoleView.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>
#include <cstring>

namespace console::ui {

namespace {

// How the view shows a piece of the model's text: CR LF as one line break.
QString Shown(const std::string& text, std::size_t from, std::size_t to) {
  QString piece = QString::fromUtf8(text.data() + from, static_cast<qsizetype>(to - from));
  return piece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the part `a` and `b` share from their start, known to
// reach `from` at least. Whole blocks are compared first: almost always the
// texts differ only near their end.
std::size_t SharedStart(const std::string& a, const std::string& b, std::size_t from) {
  const std::size_t n = std::min(a.size(), b.size());
  constexpr std::size_t kBlock = 4096;
  std::size_t i = std::min(from, n);
  while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

ConsoleView::ConsoleView(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setUndoRedoEnabled(false);
  setTabChangesFocus(false);
  QFont mono(QStringLiteral("Monospace"));
  mono.setStyleHint(QFont::TypeWriter);
  setFont(mono);

  mnutext1pop = new QMenu(this);
  mnutext1pop->addAction(QStringLiteral("&Undo"))->setEnabled(false);
  mnutext1pop->addSeparator();
  mnutext1pop->addAction(QStringLiteral("Cu&t"))->setEnabled(false);
  mnutext1pop->addAction(QStringLiteral("&Copy"));
  mnutext1pop->addAction(QStringLiteral("&Paste"))->setEnabled(false);
  mnutext1pop->addAction(QStringLiteral("&Delete"))->setEnabled(false);
  mnutext1pop->addSeparator();
  mnutext1pop->addAction(QStringLiteral("Select &All"));
}

// Only the part of the text that changed is compared and replaced: a typed
// key or a help list costs its own length, however long the console's text
// has grown.
void ConsoleView::Show(const TextBox& box, std::size_t changedFrom) {
  const std::string& text = box.Text();
  std::size_t from = SharedStart(shown_, text, changedFrom);
  // The change starts on whole characters and never between CR and LF.
  while (from > 0 && ((from < shown_.size() && ContinuationByte(shown_[from])) ||
                      (from < text.size() && ContinuationByte(text[from])) || shown_[from - 1] == '\r'))
    --from;
  // Positions in the view are counted from its end, which is where changes
  // and the caret are.
  const int viewLength = document()->characterCount() - 1;
  if (from < shown_.size() || from < text.size()) {
    QTextCursor change(document());
    change.setPosition(viewLength - static_cast<int>(Shown(shown_, from, shown_.size()).size()));
    change.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    change.insertText(Shown(text, from, text.size()));
    shown_.replace(from, std::string::npos, text, from);
  }
  const int length = document()->characterCount() - 1;
  auto viewPosition = [&](std::size_t bytes) {
    bytes = std::min(bytes, text.size());
    return length - static_cast<int>(Shown(text, bytes, text.size()).size());
  };
  QTextCursor c = textCursor();
  int start = viewPosition(box.SelStart());
  int end = viewPosition(box.SelStart() + box.SelLength());
  c.setPosition(start);
  if (end != start) c.setPosition(end, QTextCursor::KeepAnchor);
  setTextCursor(c);
  ensureCursorVisible();
}

std::optional<Key> ConsoleView::Translate(const QKeyEvent& e) {
  const bool ctrl = e.modifiers() & Qt::ControlModifier;
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Of(KeyCode::Enter);
    case Qt::Key_Backspace:
      return Key::Of(KeyCode::Backspace);
    case Qt::Key_Up:
      return Key::Of(KeyCode::Up);
    case Qt::Key_Down:
      return Key::Of(KeyCode::Down);
    case Qt::Key_Left:
      return Key::Of(KeyCode::Left);
    case Qt::Key_Right:
      return Key::Of(KeyCode::Right);
    case Qt::Key_End:
      return Key::Of(KeyCode::End);
    case Qt::Key_Delete:
      return Key::Of(KeyCode::Delete);
    default:
      break;
  }
  if (ctrl && e.key() == Qt::Key_Z) return Key::Of(KeyCode::CtrlZ);
  // Ctrl+^ is Ctrl+Shift+6 on most layouts.
  if (ctrl && (e.key() == Qt::Key_AsciiCircum || e.key() == Qt::Key_6)) return Key::Of(KeyCode::CtrlCaret);
  QString text = e.text();
  if (text == QStringLiteral("\x1e")) return Key::Of(KeyCode::CtrlCaret);
  if (text == QStringLiteral("\x1a")) return Key::Of(KeyCode::CtrlZ);
  if (ctrl || text.size() != 1 || !text.at(0).isPrint()) return std::nullopt;
  return Key::Char(text.toStdString());
}

void ConsoleView::keyPressEvent(QKeyEvent* e) {
  if (auto key = Translate(*e)) emit KeyTyped(*key);
  e->accept();
}

// A console made smaller keeps the line being typed in view, not its top line.
void ConsoleView::resizeEvent(QResizeEvent* e) {
  QPlainTextEdit::resizeEvent(e);
  ensureCursorVisible();
}

void ConsoleView::inputMethodEvent(QInputMethodEvent* e) {
  const QString text = e->commitString();
  for (qsizetype i = 0; i < text.size();) {
    qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    emit KeyTyped(Key::Char(text.mid(i, n).toStdString()));
    i += n;
  }
  e->accept();
}

void ConsoleView::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) PopContextMenu(e->globalPosition().toPoint());
  setFocus(Qt::MouseFocusReason);
  e->accept();
}

void ConsoleView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit Clicked();
  e->accept();
}

void ConsoleView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit DoubleClicked();
  e->accept();
}

void ConsoleView::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

// The box is disabled while the menu is up, so that no other edit menu
// appears; nothing the menu offers changes the text.
void ConsoleView::PopContextMenu(const QPoint& globalPos) {
  setEnabled(false);
  mnutext1pop->exec(globalPos);
  setEnabled(true);
}

}  // namespace console::ui
