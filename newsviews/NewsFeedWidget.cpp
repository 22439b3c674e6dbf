#include "NewsFeedWidget.h"

#include "ui_NewsFeedWidget.h"

NewsFeedWidget::NewsFeedWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::NewsFeedWidget)
{
    ui->setupUi(this);
    ui->widget_newsFeed_jingjixinhao->setFixedWidth(0);
}

NewsFeedWidget::~NewsFeedWidget()
{
    delete ui;
}

void NewsFeedWidget::initAllButtons()
{
}

void NewsFeedWidget::initAllBlurButtons()
{
}

void NewsFeedWidget::initItemSequence()
{
}

void NewsFeedWidget::sortItemSequence()
{
}

void NewsFeedWidget::onButtonAllClicked()
{
}

void NewsFeedWidget::onItemButtonClicked()
{
}
