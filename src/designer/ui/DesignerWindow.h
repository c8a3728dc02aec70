// The network designer window: palette, description and canvas over the
// designer's logic.
#pragma once

#include <QColor>
#include <QGraphicsView>
#include <QMainWindow>
#include <memory>

#include "common/Db.h"
#include "designer/Designer.h"
#include "designer/ui/DesignerDialogs.h"

class QAction;
class QGraphicsScene;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;

namespace designer::ui {

class DesignerWindow;

// The contrast ratio of two colours (1 for the same, 21 for black on white),
// by their relative luminance.
double Contrast(const QColor& a, const QColor& b);
// The least contrast of a link's line with the canvas: the ratio asked of
// lines and other graphics that must be seen.
inline constexpr double kLinkContrast = 3.0;

// The canvas: forwards mouse events and palette drops to the logic.
class Canvas : public QGraphicsView {
  Q_OBJECT
 public:
  explicit Canvas(DesignerWindow* window);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  // The drawing area grows with the window; it never shrinks below its
  // first size, nor below what is drawn on it.
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Accepts a drag from the palette, as a copy; false for any other drag.
  bool TakeDrop(QDropEvent* e) const;
  DesignerWindow* w_;
};

class DesignerWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `ui` answers the window's questions and runs its dialogs; the window's
  // own Qt dialogs when none is given.
  explicit DesignerWindow(common::Db& db, QWidget* parent = nullptr, DesignerUi* ui = nullptr);

  designer::Designer& core() { return *core_; }
  // The palette's selected node, "" for none.
  std::string SelectedNode() const;
  // Paints the logic's picture and lines into the scene.
  void Refresh();
  // The part of the canvas the export's picture holds: what is drawn, not
  // the empty canvas around it that a large window adds, which the
  // console's diagram would otherwise shrink the drawing to show.
  QRectF PictureArea() const;
  // The drawing with its links as JPEG bytes, as the export saves it; empty
  // when it cannot be drawn.
  std::string PictureBytes();

  QTreeWidget* treDevices;
  QPlainTextEdit* txtNetDes;
  Canvas* picNetwork;
  QGraphicsScene* scene;
  QAction *mnufileopen, *mnufilesave, *mnuExpCon, *mnuexit;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Run(const std::function<void()>& step);
  DialogsUi ui_;
  std::unique_ptr<designer::Designer> core_;
};

}  // namespace designer::ui
