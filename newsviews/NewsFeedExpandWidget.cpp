#include "NewsFeedExpandWidget.h"

#include "ui_NewsFeedExpandWidget.h"

NewsFeedExpandWidget::NewsFeedExpandWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::NewsFeedExpandWidget)
{
    ui->setupUi(this);
    ui->widget_newsFeed_all_expand_item_jingjixinhao->setFixedHeight(0);
}

NewsFeedExpandWidget::~NewsFeedExpandWidget()
{
    delete ui;
}

void NewsFeedExpandWidget::initItemSequence()
{
    hide();
}

void NewsFeedExpandWidget::sortItemSequence()
{
}

void NewsFeedExpandWidget::initAllWidgetsVisibility()
{
    hide();
}

void NewsFeedExpandWidget::initSelectedWidgetsSize(QString pattern)
{
    Q_UNUSED(pattern)
}

void NewsFeedExpandWidget::setWidgetMoreItems(QList<QWidget *> hidden)
{
    Q_UNUSED(hidden)
}
