// Sarvinel — a picture button with a caption.
#pragma once

#include <QPixmap>
#include <QWidget>

// Declares a picture button whose face follows its pressed and enabled state and which signals a
// click once the left button is released over it.
class QLabel;

class ButtonTv : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonTv(QWidget *parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString &caption);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);

    // Press and release switch between Up and Down; Disabled comes from SetEnabled alone.
    enum class Face { Up, Down, Disabled };
    Face FaceAtual() const { return m_face; }

    QLabel *Image1;
    QLabel *Label1;

Q_SIGNALS:
    void Click();

protected:
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void mostra(Face face);
    static QPixmap desenha(Face face, const QSize &size);

    // Read by the mouse handlers; SetEnabled changes it along with the widget's own state.
    bool m_enabled = true;
    Face m_face = Face::Up;
};
