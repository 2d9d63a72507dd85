CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT NOT NULL UNIQUE, texte TEXT NOT NULL, prefere TEXT NOT NULL DEFAULT 'non', creation TEXT NOT NULL);
CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE);
CREATE TABLE a_pour_mot_cle (idBlague INTEGER NOT NULL, idMotCle INTEGER NOT NULL, PRIMARY KEY (idBlague, idMotCle));

-- Collection de départ de QuolibracLite.
-- Mots-clés (catégories) utilisés pour classer les blagues.
INSERT INTO mot_cle VALUES (1, 'Animaux');
INSERT INTO mot_cle VALUES (2, 'Toto');
INSERT INTO mot_cle VALUES (3, 'Médecins');
INSERT INTO mot_cle VALUES (4, 'Travail');
INSERT INTO mot_cle VALUES (5, 'Informatique');
INSERT INTO mot_cle VALUES (6, 'Devinettes');
INSERT INTO mot_cle VALUES (7, 'Histoires d''école');
INSERT INTO mot_cle VALUES (8, 'Famille');
INSERT INTO mot_cle VALUES (9, 'Sport');
INSERT INTO mot_cle VALUES (10, 'Monsieur et Madame');
INSERT INTO mot_cle VALUES (11, 'Restaurant');
INSERT INTO mot_cle VALUES (12, 'Absurde');
INSERT INTO mot_cle VALUES (13, 'Vacances');
INSERT INTO mot_cle VALUES (14, 'Musique');
INSERT INTO mot_cle VALUES (15, 'Jeux de mots');
INSERT INTO mot_cle VALUES (16, 'Voisins');
INSERT INTO mot_cle VALUES (17, 'Transports');
INSERT INTO mot_cle VALUES (18, 'Sciences');
INSERT INTO mot_cle VALUES (19, 'Cuisine');
INSERT INTO mot_cle VALUES (20, 'Fêtes');
INSERT INTO mot_cle VALUES (21, 'Gendarmes');
INSERT INTO mot_cle VALUES (22, 'Nature');

-- Blagues, chacune suivie de ses mots-clés.
INSERT INTO blague VALUES (1, 'Le caméléon chez le psy', 'Un caméléon consulte un psychiatre.
— Docteur, je ne sais plus qui je suis. Au salon je deviens beige, dans le jardin je deviens vert, à la plage je deviens jaune…
— C’est tout à fait normal pour un caméléon. Qu’est-ce qui vous inquiète ?
— Hier, je me suis assis sur le plaid écossais de ma belle-mère. Il m’a fallu trois heures pour m’en remettre.', 'non', '2005-01-24 18:56:23');
INSERT INTO a_pour_mot_cle VALUES (1, 1);
INSERT INTO a_pour_mot_cle VALUES (1, 3);

INSERT INTO blague VALUES (2, 'Toto économise l’énergie', 'La maîtresse : « Toto, pourquoi n’as-tu pas fait tes devoirs ? »
Toto : « C’est à cause de mon papa, madame. Il répète tout le temps qu’il faut économiser l’énergie pour sauver la planète. »
« Et quel rapport avec tes devoirs ? »
« Ben, pour faire des maths, il m’en faut énormément, de l’énergie. »', 'non', '2005-02-08 10:00:08');
INSERT INTO a_pour_mot_cle VALUES (2, 2);
INSERT INTO a_pour_mot_cle VALUES (2, 7);

INSERT INTO blague VALUES (3, 'La pile des urgents', 'Le nouveau stagiaire tend un dossier à son chef.
— On m’a dit que c’était urgent. Je le mets où ?
— Sur la pile des urgents.
— Et la pile des urgents, on la traite quand ?
— Quand elle devient très urgente. Il y a une pile pour ça, à côté de la photocopieuse. Elle sert surtout à la caler, d’ailleurs.
— Et les dossiers vraiment urgents ?
— Ceux-là, on attend qu’ils se règlent tout seuls. C’est encore ce qui marche le mieux pour eux.', 'non', '2005-02-28 08:41:25');
INSERT INTO a_pour_mot_cle VALUES (3, 4);

INSERT INTO blague VALUES (4, 'La souris du patron', 'Le soir, le chat de la maison discute avec le chien.
— Je ne comprends rien aux humains. Le mien est resté huit heures devant son ordinateur à jouer avec une souris.
— Et alors ?
— Et alors il ne l’a même pas mangée ! Tout ce travail pour rien. Moi, à sa place, je l’aurais attrapée en deux minutes et j’aurais eu tout l’après-midi pour dormir.', 'non', '2005-03-15 20:06:08');
INSERT INTO a_pour_mot_cle VALUES (4, 1);
INSERT INTO a_pour_mot_cle VALUES (4, 5);

INSERT INTO blague VALUES (5, 'Les combles des métiers', 'Quel est le comble pour un serrurier ? Ne pas avoir la clé du problème.
Quel est le comble pour un peintre en bâtiment ? Ne pas pouvoir voir ses clients en peinture.
Quel est le comble pour un vitrier ? Ne jamais voir clair dans ses affaires.
Quel est le comble pour un banquier ? Ne trouver aucun intérêt à son travail.', 'non', '2005-03-31 19:18:37');
INSERT INTO a_pour_mot_cle VALUES (5, 6);
INSERT INTO a_pour_mot_cle VALUES (5, 4);

INSERT INTO blague VALUES (6, 'On arrive bientôt ?', 'Départ en vacances, huit cents kilomètres de route. Au bout de dix minutes, une petite voix à l’arrière :
— On arrive bientôt ?
— Non.
Cinq minutes plus tard :
— Et là, on arrive bientôt ?
Le père, à bout de nerfs :
— Si j’entends encore une fois cette question, on fait demi-tour et on rentre à la maison !
Silence total pendant une demi-heure. Puis la petite voix :
— Papa… on est bientôt revenus ?', 'non', '2005-06-20 08:26:19');
INSERT INTO a_pour_mot_cle VALUES (6, 8);

INSERT INTO blague VALUES (7, 'Les congés de la poule', 'Une poule se présente au bureau du fermier pour négocier.
— Je ponds un œuf par jour depuis trois ans, sans un seul week-end. Je demande des congés payés.
Le fermier se gratte la tête.
— Je veux bien, mais qui va pondre pendant ton absence ?
— Aucun souci, j’ai tout prévu : j’ai formé le coq. Pour l’instant, il n’a rien pondu, mais il réveille tout le monde à l’heure.', 'non', '2005-06-20 14:05:31');
INSERT INTO a_pour_mot_cle VALUES (7, 1);
INSERT INTO a_pour_mot_cle VALUES (7, 4);

INSERT INTO blague VALUES (8, 'Six maladies graves', '— Docteur, j’ai lu sur internet que j’avais six maladies graves.
— Vous avez des symptômes ?
— Pas encore. Mais j’ai préféré prendre rendez-vous avant qu’ils arrivent, pour éviter la foule.
— Très bien. Je vais vous prescrire un traitement très efficace.
— Des antibiotiques ?
— Non : une panne de modem pendant quinze jours.', 'non', '2005-06-26 23:12:53');
INSERT INTO a_pour_mot_cle VALUES (8, 3);
INSERT INTO a_pour_mot_cle VALUES (8, 5);

INSERT INTO blague VALUES (9, 'Les progrès de l’équipe', '— Alors, cette saison, ton équipe de foot a fait des progrès ?
— D’énormes progrès !
— Vous avez gagné des matchs ?
— Pas encore. Mais on perd avec beaucoup moins d’écart. L’an dernier, on prenait dix buts par match ; cette année, seulement huit. L’entraîneur dit que si on continue comme ça, pour la saison 2012, on fait match nul.', 'non', '2005-07-15 21:08:18');
INSERT INTO a_pour_mot_cle VALUES (9, 9);

INSERT INTO blague VALUES (10, 'Un fils très grand', 'Monsieur et Madame Rafon ont un fils qui mesure déjà deux mètres à douze ans. Il mange des salades entières, il voit par-dessus la haie du voisin et, pour l’embrasser, sa grand-mère doit monter sur une chaise.
Comment s’appelle-t-il ?
Guy. Guy Rafon.', 'non', '2005-07-19 23:48:56');
INSERT INTO a_pour_mot_cle VALUES (10, 10);
INSERT INTO a_pour_mot_cle VALUES (10, 1);

INSERT INTO blague VALUES (11, 'Fait maison', '— Garçon, votre carte indique que tous les plats sont « faits maison ».
— Tout à fait, monsieur.
— Et c’est quelle maison, exactement ?
— Une très grande maison, monsieur, au bord de l’autoroute, avec deux cents employés. Elle a même son propre parking pour les camions de livraison.', 'non', '2005-07-23 18:08:39');
INSERT INTO a_pour_mot_cle VALUES (11, 11);

INSERT INTO blague VALUES (12, 'Le marteau sans douleur', 'Un homme entre dans une quincaillerie.
— Bonjour, je voudrais un marteau qui ne tape pas sur les doigts.
— Nous avons exactement ce qu’il vous faut, monsieur : un marteau en mousse. Garanti sans bleu.
— Et il enfonce bien les clous ?
— Ah non. Mais pour les doigts, vous aviez raison de demander : c’est ce qu’on fait de mieux.', 'non', '2005-08-22 10:45:38');
INSERT INTO a_pour_mot_cle VALUES (12, 12);

INSERT INTO blague VALUES (13, 'Le petit hibou puni', 'Le petit hibou rentre de l’école en pleurant.
— Qu’est-ce qui se passe, mon chéri ?
— La maîtresse m’a puni parce que je me suis endormi pendant la dictée.
— Mais enfin, pourquoi tu dormais ?
— Maman, l’école commence à huit heures et demie du matin ! Pour moi, c’est le milieu de la nuit ! Et en plus, la dictée parlait de souris, j’avais faim.', 'non', '2005-09-16 09:05:22');
INSERT INTO a_pour_mot_cle VALUES (13, 1);
INSERT INTO a_pour_mot_cle VALUES (13, 7);

INSERT INTO blague VALUES (14, 'Les fautes de Toto', 'La maîtresse rend les dictées.
— Toto, tu as exactement les mêmes fautes que ton voisin. Tu as copié sur lui ?
— Non, madame, c’est lui qui a copié sur moi !
— Et comment le sais-tu ?
— Parce que moi, mes fautes, je les ai faites tout seul. Et pour certaines, j’ai même beaucoup réfléchi.', 'non', '2005-09-22 12:57:29');
INSERT INTO a_pour_mot_cle VALUES (14, 2);
INSERT INTO a_pour_mot_cle VALUES (14, 7);

INSERT INTO blague VALUES (15, 'Le ronfleur', '— Docteur, mon mari ronfle tellement fort qu’il se réveille lui-même plusieurs fois par nuit.
— Je vois. Pour commencer, je lui conseillerais de dormir dans une autre pièce.
— Il a essayé. Maintenant, c’est le voisin du dessus qui tape au plafond.
— Et s’il dormait dans le garage ?
— Le chien ne veut pas. Il dit qu’il a besoin de silence pour monter la garde.', 'non', '2005-09-27 20:05:53');
INSERT INTO a_pour_mot_cle VALUES (15, 3);
INSERT INTO a_pour_mot_cle VALUES (15, 8);

INSERT INTO blague VALUES (16, 'Papi et le courriel', 'Mon grand-père a découvert le courriel. Depuis, il imprime chaque message, le plie en trois, le glisse dans une enveloppe et va le porter à la poste, pour être sûr qu’il arrive bien.
Je lui ai expliqué que ce n’était pas la peine, que le message était déjà arrivé.
— Je sais bien, m’a-t-il répondu. Mais comme ça, j’ai une promenade tous les jours et la factrice me donne les nouvelles du quartier. Ton internet, il ne fait pas ça.', 'non', '2005-10-21 18:00:15');
INSERT INTO a_pour_mot_cle VALUES (16, 5);
INSERT INTO a_pour_mot_cle VALUES (16, 8);

INSERT INTO blague VALUES (17, 'Les combles en série', 'Quel est le comble pour un musicien ? Se faire mettre à la porte pour une histoire de clé.
Quel est le comble pour un mathématicien ? Ne jamais trouver sa moitié.
Quel est le comble pour une horloge ? Être remontée contre tout le monde.
Quel est le comble pour un libraire ? Ne jamais réussir à tourner la page.', 'non', '2005-10-27 09:25:16');
INSERT INTO a_pour_mot_cle VALUES (17, 6);

INSERT INTO blague VALUES (18, 'L’escargot propriétaire', 'Un escargot entre dans une agence immobilière.
— Bonjour, je voudrais faire estimer ma maison.
— Vous voulez la vendre ?
— Pas du tout, je la porte sur le dos depuis ma naissance et j’y suis très attaché. Mais mon voisin, la limace, n’arrête pas de dire que je vis au-dessus de mes moyens. Je veux juste un papier officiel pour lui clouer le bec.', 'non', '2005-10-30 18:09:27');
INSERT INTO a_pour_mot_cle VALUES (18, 1);
INSERT INTO a_pour_mot_cle VALUES (18, 12);

INSERT INTO blague VALUES (19, 'Toto en retard', 'Toto arrive à l’école avec une heure de retard.
— Toto, pourquoi es-tu en retard aujourd’hui ?
— C’est à cause de mon réveil, madame.
— Il n’a pas sonné ?
— Si, il a sonné. Mais il sonne tous les jours, alors j’ai voulu lui montrer que j’étais pas obligé de lui obéir. Pour demain, on a fait la paix.', 'non', '2005-11-10 21:36:37');
INSERT INTO a_pour_mot_cle VALUES (19, 2);
INSERT INTO a_pour_mot_cle VALUES (19, 7);

INSERT INTO blague VALUES (20, 'Le marathon', '— Pourquoi est-ce que tu cours des marathons ?
— Pour me vider la tête.
— Et ça marche ?
— Parfaitement. Au trentième kilomètre, je ne me souviens même plus pourquoi je me suis inscrit. Au quarantième, j’ai oublié mon prénom. Et à l’arrivée, je m’inscris au suivant, parce que j’ai déjà oublié celui-ci.', 'non', '2005-11-14 10:19:46');
INSERT INTO a_pour_mot_cle VALUES (20, 9);

INSERT INTO blague VALUES (21, 'La carte des vins', '— Garçon, pourriez-vous m’apporter la carte des vins ?
Le serveur revient avec une carte routière et la déplie sur la table.
— Alors, monsieur, nous avons un bordeaux à six cents kilomètres, un bourgogne à trois cents, et un beaujolais juste après la sortie d’autoroute. Pour le rosé, il faut descendre jusqu’en Provence, mais le patron peut vous prêter sa voiture.', 'non', '2005-11-27 13:14:37');
INSERT INTO a_pour_mot_cle VALUES (21, 11);
INSERT INTO a_pour_mot_cle VALUES (21, 12);

INSERT INTO blague VALUES (22, 'La girafe a mal à la gorge', 'Une girafe entre dans le cabinet du médecin.
— Docteur, j’ai mal à la gorge.
Le médecin soupire, va chercher son escabeau, puis une échelle, puis téléphone à son voisin pour qu’il lui en prête une deuxième.
— Bon. Vous avez mal où, exactement ?
— Un peu partout.
— Alors installez-vous, on en a pour l’après-midi.', 'non', '2005-11-29 19:16:40');
INSERT INTO a_pour_mot_cle VALUES (22, 1);
INSERT INTO a_pour_mot_cle VALUES (22, 3);

INSERT INTO blague VALUES (23, 'Le bug bien rangé', 'Un programmeur arrive tout fier à la machine à café.
— J’ai enfin corrigé le bug qui nous empoisonnait depuis un mois !
— Bravo ! Et maintenant ?
— Maintenant, il y en a deux. Mais ils sont beaucoup mieux rangés, chacun dans son fichier.
— Et pour les corriger, tu comptes faire comment ?
— Je vais attendre qu’ils se battent entre eux.', 'non', '2005-11-30 19:02:22');
INSERT INTO a_pour_mot_cle VALUES (23, 5);
INSERT INTO a_pour_mot_cle VALUES (23, 4);

INSERT INTO blague VALUES (24, 'Les araignées informaticiennes', 'Pourquoi les araignées sont-elles si fortes en informatique ?
Parce qu’elles passent leur vie sur la Toile.', 'non', '2006-01-26 13:11:38');
INSERT INTO a_pour_mot_cle VALUES (24, 1);
INSERT INTO a_pour_mot_cle VALUES (24, 5);
INSERT INTO a_pour_mot_cle VALUES (24, 15);

INSERT INTO blague VALUES (25, 'Les épinards', 'Au dîner, Toto pousse ses épinards sur le bord de son assiette.
— Mange, lui dit son père, c’est bon pour grandir.
— Alors pourquoi tu n’en prends jamais, toi ?
— Parce que moi, j’ai fini de grandir.
Toto réfléchit un instant, puis repousse son assiette.
— Moi aussi, papa. Je viens de décider que ma taille me convenait très bien.', 'non', '2006-02-08 20:29:56');
INSERT INTO a_pour_mot_cle VALUES (25, 2);
INSERT INTO a_pour_mot_cle VALUES (25, 8);

INSERT INTO blague VALUES (26, 'Chez l’ophtalmologiste', '— Asseyez-vous et lisez-moi la première ligne du tableau.
— Quelle ligne ?
— Celle du tableau, sur le mur.
— Quel tableau ?
— Le tableau blanc, juste en face de vous.
— Quel mur ?
Le médecin pose ses papiers et se lève.
— Bon. Pour aujourd’hui, on va commencer par vous aider à retrouver la porte.', 'non', '2006-02-22 22:38:06');
INSERT INTO a_pour_mot_cle VALUES (26, 3);
INSERT INTO a_pour_mot_cle VALUES (26, 12);

INSERT INTO blague VALUES (27, 'Le poisson du jour', '— Garçon, il faut combien de temps pour le poulet rôti ?
— Vingt minutes, monsieur.
— Et pour le poisson du jour ?
— Ça dépend de la météo : le pêcheur n’est pas encore rentré. S’il y a du vent, je vous conseille plutôt de commander le poisson de demain.', 'non', '2006-03-11 21:42:29');
INSERT INTO a_pour_mot_cle VALUES (27, 11);

INSERT INTO blague VALUES (28, 'Le collègue à quatre pattes', 'Ma sœur est traductrice et travaille chez elle. Son chat est devenu son collègue de bureau : il dort pendant les coups de téléphone, il s’assoit sur les dossiers urgents, il réclame à manger toutes les heures et il fait tomber les stylos pour vérifier que la gravité fonctionne toujours.
Le mois dernier, elle a voulu le renvoyer. Il a refusé de quitter son fauteuil.', 'non', '2006-04-04 08:46:14');
INSERT INTO a_pour_mot_cle VALUES (28, 4);
INSERT INTO a_pour_mot_cle VALUES (28, 1);

INSERT INTO blague VALUES (29, 'La pomme du professeur', 'Le professeur de physique tient une pomme au-dessus de son bureau.
— Si je lâche cette pomme, que va-t-il se passer ?
— Elle va tomber, monsieur.
— Très bien. Et pourquoi va-t-elle tomber ?
— Parce que vous l’aurez lâchée. Mais si vous voulez, on peut recommencer avec une banane, pour vérifier.', 'non', '2006-04-11 17:49:47');
INSERT INTO a_pour_mot_cle VALUES (29, 7);

INSERT INTO blague VALUES (30, 'Dupont ferme les yeux', '— Dupont ! Vous dormez au bureau !
— Pas du tout, chef. Je fermais les yeux pour mieux me concentrer sur le dossier Martin.
— Et vous ronfliez, aussi, pour vous concentrer ?
— Non, ça, c’était pour ne pas déranger les collègues avec mes réflexions. Quand on ronfle, personne n’ose venir poser de questions.', 'non', '2006-05-15 17:36:40');
INSERT INTO a_pour_mot_cle VALUES (30, 4);

INSERT INTO blague VALUES (31, 'La brosse à dents de Toto', '— Toto, tu t’es brossé les dents ?
— Oui, maman.
— Alors pourquoi ta brosse à dents est toute sèche ?
— Parce que je l’ai essuyée après, pour ne pas mouiller le lavabo.
— Et pourquoi le tube de dentifrice est encore plein ?
— Parce que j’ai fait attention à ne pas le gaspiller.
— Toto, tu es très fort pour l’organisation. Pour les mensonges, en revanche, il te reste des progrès à faire.', 'non', '2006-05-15 22:17:08');
INSERT INTO a_pour_mot_cle VALUES (31, 2);
INSERT INTO a_pour_mot_cle VALUES (31, 8);

INSERT INTO blague VALUES (32, 'Une blague pour toute la journée', 'Deux poissons rouges tournent dans leur bocal. Le premier raconte une blague, le second éclate de rire. Trente secondes plus tard, il la lui raconte de nouveau, et l’autre rit encore plus fort.
— Avec toi, c’est formidable, dit le premier. Une seule blague me suffit pour toute la journée.
— Quelle blague ? demande le second.', 'non', '2006-05-20 09:24:32');
INSERT INTO a_pour_mot_cle VALUES (32, 1);

INSERT INTO blague VALUES (33, 'Le train de Lyon', 'Le professeur de mathématiques écrit au tableau : « Un train part de Lyon à huit heures et roule à cent vingt kilomètres à l’heure. À quelle heure arrivera-t-il à Paris ? »
Un élève lève la main.
— Monsieur, c’est un TGV ou un train régional ?
— Quelle importance ?
— Pour un régional, il faut compter le retard, et pour ça, il nous manque des données.', 'non', '2006-05-27 13:48:41');
INSERT INTO a_pour_mot_cle VALUES (33, 7);

INSERT INTO blague VALUES (34, 'La réunion sur la réunion', 'Le directeur ouvre la séance :
— Mesdames et messieurs, nous sommes réunis aujourd’hui pour fixer la date de la prochaine réunion.
— Et si on n’arrive pas à se mettre d’accord ? demande un employé.
— Alors nous organiserons une réunion pour préparer cette réunion.
— Et pour préparer la réunion qui prépare la réunion ?
— Ne soyez pas négatif, Dupont. Pour ça, nous avons déjà une réunion tous les lundis.', 'non', '2006-06-06 11:47:22');
INSERT INTO a_pour_mot_cle VALUES (34, 4);
INSERT INTO a_pour_mot_cle VALUES (34, 12);

INSERT INTO blague VALUES (35, 'La machine de la salle de sport', 'Un homme s’inscrit dans une salle de sport.
— Je voudrais perdre dix kilos avant l’été. Quelle machine me conseillez-vous ?
Le coach l’emmène jusqu’au fond de la salle et lui montre le distributeur de barres chocolatées.
— Pour commencer, arrêtez d’utiliser celle-là. Pour les autres machines, on verra la semaine prochaine.', 'non', '2006-06-06 19:14:26');
INSERT INTO a_pour_mot_cle VALUES (35, 9);

INSERT INTO blague VALUES (36, 'Le post-it de sécurité', 'Le service informatique envoie une note à tout le personnel : « Pour des raisons de sécurité, ne notez jamais votre mot de passe sur un papier. »
Le lendemain, la moitié des écrans de l’étage portent un petit papier jaune : « Ne pas oublier : ne jamais noter le mot de passe (qui est toujours Lapin42). »', 'non', '2006-06-20 20:35:56');
INSERT INTO a_pour_mot_cle VALUES (36, 5);
INSERT INTO a_pour_mot_cle VALUES (36, 4);

INSERT INTO blague VALUES (37, 'Une maladie très rare', 'Le médecin examine son patient depuis une heure. Soudain, il se frotte les mains.
— Félicitations, vous avez une maladie extrêmement rare ! On ne sait pas la soigner, mais on écrit beaucoup d’articles dessus.
— Et c’est une bonne nouvelle, ça ?
— Pour moi, oui ! Grâce à vous, je vais peut-être être invité à un congrès à Nice.', 'non', '2006-07-22 09:08:59');
INSERT INTO a_pour_mot_cle VALUES (37, 3);

INSERT INTO blague VALUES (38, 'Le meuble en kit', 'Samedi matin, papa ouvre le carton de la nouvelle bibliothèque.
— D’après la notice, il faut deux heures pour la monter.
Samedi soir, il manque une planche. Dimanche, la porte est montée à l’envers. Lundi, maman retourne la notice : papa la lisait à l’envers depuis le début.
Mardi, la bibliothèque tient enfin debout. Il reste six vis sur la table.
— Ce n’est pas grave, dit papa, elles sont sûrement là pour le prochain meuble.', 'non', '2006-08-07 12:47:28');
INSERT INTO a_pour_mot_cle VALUES (38, 8);
INSERT INTO a_pour_mot_cle VALUES (38, 12);

INSERT INTO blague VALUES (39, 'Un élève studieux', 'Monsieur et Madame Tasse ont un fils qui révise tout le temps. Au petit déjeuner, il lit son manuel d’histoire ; dans le bus, il récite ses tables de multiplication ; et pour s’endormir, il se fait réciter la liste des départements.
Comment s’appelle-t-il ?
Paul. Paul Tasse.', 'non', '2006-08-11 21:06:48');
INSERT INTO a_pour_mot_cle VALUES (39, 10);
INSERT INTO a_pour_mot_cle VALUES (39, 7);

INSERT INTO blague VALUES (40, 'Le cheveu dans la soupe', '— Garçon, il y a un cheveu dans ma soupe !
— Impossible, monsieur, le chef n’a plus un seul cheveu depuis des années.
— Alors à qui est-il ?
— C’est justement ce que tout le monde se demande en cuisine. Le commis a vérifié, le plongeur aussi. Pour l’instant, le suspect numéro un, c’est la moustache du patron. Je vous apporte un autre bol pendant l’enquête ?', 'non', '2006-09-30 09:53:03');
INSERT INTO a_pour_mot_cle VALUES (40, 11);

INSERT INTO blague VALUES (41, 'Toto et les Alpes', '— Toto, montre-moi où se trouvent les Alpes.
— Je sais pas, madame.
— Comment, tu ne sais pas ? Elles sont pourtant sur la carte, juste derrière toi !
— Alors pourquoi vous me le demandez, si vous le savez déjà ?', 'non', '2006-10-07 11:42:35');
INSERT INTO a_pour_mot_cle VALUES (41, 2);
INSERT INTO a_pour_mot_cle VALUES (41, 7);

INSERT INTO blague VALUES (42, 'Le trou dans le CV', 'Un ours se présente à un entretien d’embauche.
— Votre CV est excellent, dit le recruteur. Mais je remarque un trou, chaque année, de novembre à mars.
— Ah, ça… C’est ma formation continue.
— Et en quoi consiste-t-elle ?
— Je travaille ma résistance au froid. Pour l’instant, je m’entraîne surtout les yeux fermés.', 'non', '2006-10-07 21:04:02');
INSERT INTO a_pour_mot_cle VALUES (42, 1);
INSERT INTO a_pour_mot_cle VALUES (42, 4);

INSERT INTO blague VALUES (43, 'Les devinettes de papi', 'Tous les dimanches, papi nous pose les mêmes devinettes et nous raconte les mêmes blagues. Et tous les dimanches, on fait semblant de chercher, pour lui faire plaisir.
— Quel arbre trouve-t-on à la boulangerie ? Le pin au chocolat !
— Quelle est la lettre la plus mouillée ? Le O, évidemment !
— Quel est le sport préféré des escargots ? La course de lenteur !
Et chaque fois, c’est lui qui rit le plus fort.', 'non', '2006-10-19 13:18:28');
INSERT INTO a_pour_mot_cle VALUES (43, 6);
INSERT INTO a_pour_mot_cle VALUES (43, 8);

INSERT INTO blague VALUES (44, 'Le vélo dans les côtes', 'Le dimanche, mon voisin fait du vélo avec le club du quartier. Je lui ai demandé pourquoi il descendait de son vélo dans chaque montée.
— C’est pour laisser souffler le vélo, m’a-t-il répondu. Il n’est plus tout jeune, tu comprends.
— Et dans les descentes, tu remontes dessus ?
— Évidemment. Pour qu’il se repose.', 'non', '2006-10-23 18:39:08');
INSERT INTO a_pour_mot_cle VALUES (44, 9);

INSERT INTO blague VALUES (45, 'La salade et la tarte', '— Pour moi, ce sera une salade verte. Sans vinaigrette, sans croûtons, sans fromage, sans rien.
— Très bien, madame. Et ensuite ?
— Une grosse part de tarte au citron meringuée, avec une boule de glace à la vanille. Et de la chantilly.
— Vous êtes sûre ?
— Évidemment. La salade, c’est pour la conscience. La tarte, c’est pour le moral.', 'non', '2006-10-25 09:18:04');
INSERT INTO a_pour_mot_cle VALUES (45, 11);

INSERT INTO blague VALUES (46, 'La touche introuvable', 'Papi a enfin acheté un ordinateur. Une heure plus tard, il appelle le vendeur :
— Il manque une touche à mon clavier.
— Laquelle, monsieur ?
— Celle qui s’appelle « n’importe quelle touche ». L’écran me demande d’appuyer dessus, et je la cherche partout.', 'non', '2006-11-21 18:32:59');
INSERT INTO a_pour_mot_cle VALUES (46, 5);
INSERT INTO a_pour_mot_cle VALUES (46, 8);

INSERT INTO blague VALUES (47, 'Les bonbons de Toto', 'La maîtresse fait du calcul mental.
— Toto, tu as dix bonbons. Tu en donnes la moitié à ton camarade. Combien t’en reste-t-il ?
— Dix, madame.
— Non, Toto, tu n’as pas compris la question.
— Si, madame. C’est vous qui me connaissez pas : mes bonbons, je les donne à personne.', 'non', '2006-12-29 10:41:03');
INSERT INTO a_pour_mot_cle VALUES (47, 2);
INSERT INTO a_pour_mot_cle VALUES (47, 7);

INSERT INTO blague VALUES (48, 'Le dentiste et le devis', 'Le dentiste examine la bouche de son patient et commence à rédiger un devis.
— Alors, une couronne, deux plombages, un détartrage…
— Ça fait combien en tout ?
— Environ huit cents euros.
Le patient pâlit.
— Et si je me contentais de sourire moins ?
— Excellente idée. Pour ça, je vous conseille de relire le devis de temps en temps : c’est très efficace.', 'non', '2007-01-02 11:33:08');
INSERT INTO a_pour_mot_cle VALUES (48, 3);

INSERT INTO blague VALUES (49, 'La blague du patron', 'Le patron raconte la même blague à chaque pot de départ depuis quinze ans. Les employés la connaissent par cœur ; certains se mettent même à rire une seconde avant la fin, pour gagner du temps.
Un jour, un stagiaire qui ne la connaissait pas a osé dire qu’il ne la trouvait pas drôle.
Depuis, c’est lui qui est chargé de rire le premier. Il paraît que c’est très formateur.', 'non', '2007-01-04 14:35:26');
INSERT INTO a_pour_mot_cle VALUES (49, 4);

INSERT INTO blague VALUES (50, 'Les confitures de mamie', 'Ma grand-mère garde absolument tout : ses lettres, ses boutons, ses bouts de ficelle et, surtout, ses confitures.
Quand je lui ai expliqué qu’il fallait sauvegarder ses photos numériques pour ne pas les perdre, elle a hoché la tête d’un air entendu.
Le dimanche suivant, elle m’a montré fièrement l’étagère de la cave : l’appareil photo était dans un bocal bien fermé, avec une étiquette « Photos 2006 ».', 'non', '2007-01-11 17:28:27');
INSERT INTO a_pour_mot_cle VALUES (50, 5);
INSERT INTO a_pour_mot_cle VALUES (50, 8);
INSERT INTO a_pour_mot_cle VALUES (50, 12);

INSERT INTO blague VALUES (51, 'Le pluriel de l’omelette', '— Lucas, quel est le pluriel de « un œuf » ?
— Des œufs, madame.
— Et de « un bœuf » ?
— Des bœufs.
— Et de « une omelette » ?
— Une grande omelette.', 'non', '2007-02-20 14:09:10');
INSERT INTO a_pour_mot_cle VALUES (51, 7);
INSERT INTO a_pour_mot_cle VALUES (51, 19);
INSERT INTO a_pour_mot_cle VALUES (51, 15);

INSERT INTO blague VALUES (52, 'Le golfeur débutant', 'Après sa première partie de golf, un débutant demande au moniteur :
— Alors, comment trouvez-vous mon jeu ?
— Très intéressant. Mais je vous conseillerais plutôt le tennis.
— Ah bon ? Pourquoi ?
— Au tennis, il y a quelqu’un de l’autre côté pour vous renvoyer les balles. Ici, ça fait trois heures que je les cherche dans les buissons à votre place.', 'non', '2007-02-24 23:29:49');
INSERT INTO a_pour_mot_cle VALUES (52, 9);

INSERT INTO blague VALUES (53, 'La chambre rangée en cinq minutes', '— Maman, j’ai rangé ma chambre !
— Déjà ? En cinq minutes ?
— Oui. Enfin, surtout la porte : je l’ai fermée.', 'non', '2007-03-12 23:52:46');
INSERT INTO a_pour_mot_cle VALUES (53, 8);

INSERT INTO blague VALUES (54, 'Le réveil qui ne sonne pas', 'Mon voisin s’est acheté un réveil qui ne sonne pas.
— Pour quoi faire ? lui ai-je demandé.
— Pour les matins où je n’ai pas envie de me lever. Comme ça, si je suis en retard, ce n’est pas ma faute : c’est le réveil qui a décidé.
— Et les autres matins ?
— Les autres matins, je me lève tout seul, pour ne pas le vexer.', 'non', '2007-03-28 21:47:17');
INSERT INTO a_pour_mot_cle VALUES (54, 12);

INSERT INTO blague VALUES (55, 'Le contrôle surprise', '— Sortez une feuille, annonce la maîtresse : aujourd’hui, contrôle surprise !
— Mais madame, vous l’aviez annoncé la semaine dernière !
— Justement. La surprise, c’est que je le fais vraiment.
Au fond de la classe, Théo lève la main :
— Et nous, pour vous faire une surprise aussi, on peut rendre une copie blanche ?', 'non', '2007-04-03 09:43:10');
INSERT INTO a_pour_mot_cle VALUES (55, 7);

INSERT INTO blague VALUES (56, 'La hotline', '— Service technique, bonjour.
— Bonjour, mon ordinateur ne marche plus du tout.
— Avez-vous essayé de l’éteindre et de le rallumer ?
— Oui : l’ordinateur, l’écran, la lampe de bureau et même le grille-pain.
— Le grille-pain ?
— Oui, pour être sûr. Ils sont tous branchés sur la même multiprise.
— Et la multiprise, elle est bien allumée ?
Un long silence.
— Je vous rappelle demain.', 'non', '2007-04-11 23:04:59');
INSERT INTO a_pour_mot_cle VALUES (56, 5);

INSERT INTO blague VALUES (57, 'Toto revient de la pêche', 'Toto rentre de la pêche avec son grand-père.
— Alors, demande sa mère, vous avez pris beaucoup de poissons ?
— Pas un seul.
— Quel dommage ! Vous avez perdu votre journée.
— Pas du tout ! Papi a pris beaucoup de temps pour m’expliquer pourquoi les poissons ne mordaient pas : le vent, la lune, la température de l’eau… Demain, il m’explique pourquoi ils ne mordaient pas non plus l’année dernière.', 'non', '2007-04-17 17:05:56');
INSERT INTO a_pour_mot_cle VALUES (57, 2);
INSERT INTO a_pour_mot_cle VALUES (57, 8);

INSERT INTO blague VALUES (58, 'La vue sur la mer', '— L’addition, s’il vous plaît.
— Voilà, monsieur : quatre-vingt-cinq euros.
— Quatre-vingt-cinq euros pour deux cafés ?
— Les cafés, c’est cinq euros. Le reste, c’est pour la vue sur la mer.
— Mais il fait nuit noire, on ne voit rien !
— La mer est là quand même, monsieur. On ne va pas la rembourser parce que vous ne l’avez pas regardée.', 'non', '2007-04-18 10:39:26');
INSERT INTO a_pour_mot_cle VALUES (58, 11);
INSERT INTO a_pour_mot_cle VALUES (58, 12);

INSERT INTO blague VALUES (59, 'Une demoiselle musicienne', 'Monsieur et Madame Nette ont une fille qui joue dans la fanfare du village. Elle répète tous les soirs dans sa chambre, fenêtre ouverte, et les voisins ont dû acheter des bouchons d’oreilles pour dormir.
Comment s’appelle-t-elle ?
Claire. Claire Nette.', 'non', '2007-04-26 21:49:19');
INSERT INTO a_pour_mot_cle VALUES (59, 10);

INSERT INTO blague VALUES (60, 'Les questions de Léa', 'Ma fille de cinq ans m’a posé aujourd’hui quatre-vingt-douze questions. Pourquoi le ciel est bleu, pourquoi les poissons ne se noient pas, pourquoi on ne peut pas manger de glace au petit déjeuner, pourquoi papa ronfle…
Le soir, épuisée, je lui ai demandé :
— Et toi, tu n’as jamais de réponses ?
— Si, maman. Mais c’est pour ça que je pose des questions : pour vérifier si tu as les mêmes.', 'non', '2007-05-06 22:37:58');
INSERT INTO a_pour_mot_cle VALUES (60, 8);

INSERT INTO blague VALUES (61, 'Le poireau de l’informaticien', 'Quel est le légume préféré des informaticiens ?
Le poireau : ils le font devant l’écran pendant chaque mise à jour.', 'non', '2007-05-08 14:50:14');
INSERT INTO a_pour_mot_cle VALUES (61, 5);
INSERT INTO a_pour_mot_cle VALUES (61, 6);

INSERT INTO blague VALUES (62, 'Le médecin de garde', 'À trois heures du matin, le téléphone sonne chez le médecin de garde.
— Docteur, venez vite, mon fils de six ans a avalé une pièce d’un euro !
— Il respire normalement ?
— Oui, il dort comme un bébé.
— Alors ce n’est pas urgent. Pour l’instant, laissez-le dormir et surveillez-le demain.
— Et si la pièce ne ressort pas ?
— Considérez que c’est son argent de poche de la semaine.', 'non', '2007-06-27 09:56:51');
INSERT INTO a_pour_mot_cle VALUES (62, 3);
INSERT INTO a_pour_mot_cle VALUES (62, 8);

INSERT INTO blague VALUES (63, 'Le mille-pattes et les chaussures', 'Un mille-pattes entre dans un magasin de chaussures.
— Bonjour, je voudrais une paire de baskets, pointure 12.
— Une seule paire ?
— Oui, pour commencer. Si elles sont confortables, je reviendrai pour les quatre cent quatre-vingt-dix-neuf autres.
Le vendeur a aussitôt appelé son patron, puis son banquier, puis chez lui pour prévenir qu’il rentrerait tard.', 'non', '2007-07-08 21:37:12');
INSERT INTO a_pour_mot_cle VALUES (63, 1);
INSERT INTO a_pour_mot_cle VALUES (63, 12);

INSERT INTO blague VALUES (64, 'Toto et le portable', '— Toto, cite-moi une invention importante de ces dernières années.
— Le téléphone portable, madame.
— Très bien. Et pourquoi est-ce si important ?
— Parce qu’avant, quand maman demandait si j’avais fini mes devoirs, il fallait que je sois à la maison pour répondre oui. Maintenant, je peux le dire depuis le square.', 'non', '2007-07-21 14:35:26');
INSERT INTO a_pour_mot_cle VALUES (64, 2);
INSERT INTO a_pour_mot_cle VALUES (64, 5);

INSERT INTO blague VALUES (65, 'Le nageur du dimanche', 'Mon oncle s’est mis à la natation pour garder la ligne. Il va à la piscine tous les dimanches et fait trois longueurs, pas une de plus.
Après chaque longueur, il mange un croissant, pour récupérer. Après la troisième, il en mange deux, pour fêter l’effort.
Ça fait un an qu’il nage, et il a pris quatre kilos. Il dit que c’est du muscle.', 'non', '2007-08-03 20:48:55');
INSERT INTO a_pour_mot_cle VALUES (65, 9);
INSERT INTO a_pour_mot_cle VALUES (65, 8);

INSERT INTO blague VALUES (66, 'Le calendrier anxieux', 'Pourquoi le calendrier est-il toujours si anxieux en décembre ?
Parce que ses jours sont comptés.', 'non', '2007-08-04 23:51:41');
INSERT INTO a_pour_mot_cle VALUES (66, 6);

INSERT INTO blague VALUES (67, 'La caravane de tonton Gérard', 'Sur l’autoroute des vacances, papa peste depuis une heure contre la caravane qui roule à soixante devant nous.
— Mais qui peut bien conduire comme ça ?
Il finit par la doubler, prêt à lancer un regard noir au conducteur.
Au volant, tonton Gérard nous fait de grands signes : c’est lui qui devait nous guider jusqu’au camping.', 'non', '2007-08-07 09:54:23');
INSERT INTO a_pour_mot_cle VALUES (67, 13);
INSERT INTO a_pour_mot_cle VALUES (67, 17);
INSERT INTO a_pour_mot_cle VALUES (67, 8);

INSERT INTO blague VALUES (68, 'Le bulletin du grenier', 'Toto rentre de l’école et tend un vieux bulletin jauni à son père.
— « Élève distrait, bavard, ne fait jamais ses devoirs. » Toto, tu peux m’expliquer ça ?
— C’est le tien, papa, je l’ai trouvé au grenier.
— Et le tien, où est-il ?
— Je le garde pour demain. Je me suis dit que pour toi, ce serait moins dur de lire les deux l’un après l’autre.', 'non', '2007-09-11 13:43:37');
INSERT INTO a_pour_mot_cle VALUES (68, 2);
INSERT INTO a_pour_mot_cle VALUES (68, 8);

INSERT INTO blague VALUES (69, 'Les moutons fatigués', 'Pourquoi les moutons ont-ils toujours l’air fatigués ?
Parce que chaque nuit, des millions de gens les comptent pour s’endormir, et qu’ils doivent sauter la barrière jusqu’au matin.', 'non', '2007-10-03 18:25:07');
INSERT INTO a_pour_mot_cle VALUES (69, 6);
INSERT INTO a_pour_mot_cle VALUES (69, 1);

INSERT INTO blague VALUES (70, 'La mémoire de mon ordinateur', 'Le vendeur m’a assuré que mon nouvel ordinateur portable avait une mémoire énorme, bien plus grande que celle de l’ancien.
C’est vrai : il se souvient de tous les sites que j’ai visités, de tous les mots de passe que j’ai tapés et de toutes les fautes d’orthographe que j’ai faites depuis un an.
Le seul problème, c’est que moi, je ne me souviens plus où je l’ai posé.', 'non', '2007-12-24 18:32:10');
INSERT INTO a_pour_mot_cle VALUES (70, 5);
INSERT INTO a_pour_mot_cle VALUES (70, 12);

INSERT INTO blague VALUES (71, 'Le menu enfant', '— Je voudrais le menu enfant, s’il vous plaît.
— Pour quel âge ?
— Quarante-deux ans.
— Monsieur, le menu enfant est réservé aux moins de dix ans.
— Je sais, mais il y a un jouet dans la boîte et mon fils a eu le dernier. Pour avoir la paix à la maison, il m’en faut un aussi.', 'non', '2008-03-03 08:45:05');
INSERT INTO a_pour_mot_cle VALUES (71, 11);
INSERT INTO a_pour_mot_cle VALUES (71, 8);

INSERT INTO blague VALUES (72, 'Plus faim pour les haricots', '— Maman, je n’ai plus faim.
— Très bien. Alors pas de dessert.
— Attends ! Je voulais dire : je n’ai plus faim pour les haricots.', 'non', '2008-04-09 11:47:25');
INSERT INTO a_pour_mot_cle VALUES (72, 8);
INSERT INTO a_pour_mot_cle VALUES (72, 19);

INSERT INTO blague VALUES (73, 'Le GPS têtu', 'Mon nouveau GPS a beaucoup de caractère.
Au premier carrefour, il m’a dit : « Tournez à droite. » J’ai tourné à gauche.
Il a soupiré : « Recalcul de l’itinéraire. » J’ai continué tout droit.
Au bout de dix kilomètres, il a simplement annoncé : « Très bien. Débrouillez-vous. » Puis il m’a emmené à la plage pour me punir, à trois cents kilomètres de chez moi.', 'non', '2008-04-20 22:47:57');
INSERT INTO a_pour_mot_cle VALUES (73, 12);
INSERT INTO a_pour_mot_cle VALUES (73, 5);

INSERT INTO blague VALUES (74, 'La leçon de vélo', 'Papa apprend à son fils à faire du vélo sans les petites roues.
— N’aie pas peur, je te tiens, je ne te lâche pas !
Le petit pédale, pédale, traverse tout le parc, fait le tour du bassin, revient…
— Papa, tu me tiens toujours ?
— Bien sûr !
— Alors pourquoi tu es assis sur le banc, là-bas ?
C’est à ce moment-là, pour la première fois de la journée, qu’il est tombé.', 'non', '2008-04-21 19:01:56');
INSERT INTO a_pour_mot_cle VALUES (74, 8);
INSERT INTO a_pour_mot_cle VALUES (74, 9);

INSERT INTO blague VALUES (75, 'Les deux bougies', 'Sur un gâteau d’anniversaire, deux bougies discutent.
— Tu as entendu ? Ils chantent. Ils vont bientôt souffler.
— Ne t’inquiète pas, c’est comme ça chaque année. Ils chantent faux, ils soufflent, on fume un peu, et on nous range dans le tiroir pour l’an prochain.
— Et le gâteau ?
— Le gâteau, lui, on ne le revoit jamais.', 'non', '2008-05-03 11:59:45');
INSERT INTO a_pour_mot_cle VALUES (75, 12);

INSERT INTO blague VALUES (76, 'Le nouveau vendeur', 'Un homme se présente pour un poste de vendeur.
— Avez-vous de l’expérience dans la vente ?
— Énormément. L’année dernière, j’ai vendu ma voiture, mon canapé, mon vélo et ma collection de timbres.
— Impressionnant. Et pour quelle raison ?
— Pour payer mon loyer. Je n’avais pas de travail, justement.', 'non', '2008-05-20 08:16:45');
INSERT INTO a_pour_mot_cle VALUES (76, 4);

INSERT INTO blague VALUES (77, 'Les supporters fidèles', 'Un supporter téléphone au stade.
— Bonjour, il reste des places pour le match de dimanche ?
— Combien vous en voulez ?
— Combien vous en avez ?
— Toutes, monsieur. Si vous venez avec vos cousins, on pourra même faire une ola.', 'non', '2008-05-25 20:34:47');
INSERT INTO a_pour_mot_cle VALUES (77, 9);

INSERT INTO blague VALUES (78, 'Une fille pleine d’énergie', 'Monsieur et Madame Mine ont une fille qui fait du judo le lundi, de la natation le mardi, du basket le mercredi, de la danse le jeudi et de l’athlétisme le vendredi. Le samedi, pour se reposer, elle fait du vélo.
Comment s’appelle-t-elle ?
Vita. Vita Mine.', 'non', '2008-05-31 18:47:11');
INSERT INTO a_pour_mot_cle VALUES (78, 10);
INSERT INTO a_pour_mot_cle VALUES (78, 9);

INSERT INTO blague VALUES (79, 'La météo optimiste', 'Le présentateur météo de la télévision locale est connu pour son optimisme à toute épreuve.
— Pour aujourd’hui, c’était un peu raté, je vous l’accorde. Mais demain, il fera un temps idéal pour les escargots, les canards et les vendeurs de parapluies. Et après-demain, une journée parfaite pour ceux qui aiment la neige fondue. Pour les autres, je recommande un bon livre et un chocolat chaud.', 'non', '2008-06-27 18:42:00');
INSERT INTO a_pour_mot_cle VALUES (79, 12);

INSERT INTO blague VALUES (80, 'Le gardien de but caissier', 'Pourquoi le gardien de notre équipe de football a-t-il trouvé du travail au supermarché en une journée ?
Parce qu’en trois saisons, il a prouvé qu’il savait encaisser comme personne.', 'non', '2005-01-02 23:11:54');
INSERT INTO a_pour_mot_cle VALUES (80, 9);
INSERT INTO a_pour_mot_cle VALUES (80, 4);
INSERT INTO a_pour_mot_cle VALUES (80, 15);

INSERT INTO blague VALUES (81, 'L’élève endormi', 'Comment appelle-t-on un élève qui s’endort pendant le cours de géométrie ?
Un angle mort.', 'non', '2005-01-03 16:58:03');
INSERT INTO a_pour_mot_cle VALUES (81, 7);
INSERT INTO a_pour_mot_cle VALUES (81, 6);
INSERT INTO a_pour_mot_cle VALUES (81, 15);

INSERT INTO blague VALUES (82, 'La tournée des bises', 'Le 1er janvier, ma tante Josette souhaite la bonne année à tout le monde avec deux grosses bises : la famille, le boulanger, le facteur, le chat.
Cette année, elle est allée jusqu’au gendarme qui réglait la circulation au rond-point.
Il a été tellement surpris qu’il a laissé passer tout le monde en même temps.', 'non', '2005-01-06 16:30:54');
INSERT INTO a_pour_mot_cle VALUES (82, 20);
INSERT INTO a_pour_mot_cle VALUES (82, 8);
INSERT INTO a_pour_mot_cle VALUES (82, 21);

INSERT INTO blague VALUES (83, 'Des murs très fins', 'Les murs de mon immeuble sont tellement fins que, quand mon voisin éternue, je lui dis « À vos souhaits ! » et qu’il me répond « Merci ! ».
Mais là, ça va trop loin : ce matin, il m’a demandé si je pouvais penser moins fort.', 'non', '2005-01-09 15:24:59');
INSERT INTO a_pour_mot_cle VALUES (83, 16);
INSERT INTO a_pour_mot_cle VALUES (83, 12);

INSERT INTO blague VALUES (84, 'Le ficus de Noël', 'Cette année, pour ne pas couper d’arbre, on a décoré le ficus du salon avec des guirlandes et des boules.
Le Père Noël n’a rien remarqué.
Le ficus, lui, s’est tellement pris au jeu que, le 2 janvier, il a perdu toutes ses feuilles, par solidarité avec les sapins.', 'non', '2005-01-11 21:29:07');
INSERT INTO a_pour_mot_cle VALUES (84, 20);
INSERT INTO a_pour_mot_cle VALUES (84, 22);
INSERT INTO a_pour_mot_cle VALUES (84, 12);

INSERT INTO blague VALUES (85, 'Le luthier et l’orage', 'Pourquoi le luthier est-il le seul du village à sourire quand éclate un gros orage ?
Parce qu’il pleut des cordes, et qu’il lui en manque justement six pour finir sa guitare.', 'non', '2005-01-12 23:26:59');
INSERT INTO a_pour_mot_cle VALUES (85, 22);
INSERT INTO a_pour_mot_cle VALUES (85, 14);
INSERT INTO a_pour_mot_cle VALUES (85, 15);

INSERT INTO blague VALUES (86, 'La chorale chez le cardiologue', 'Pourquoi toute la chorale a-t-elle rendez-vous chez le cardiologue ?
Parce que le chef trouve qu’il y a un problème dans le chœur : les sopranos battent trop vite et les basses trop lentement.', 'non', '2005-01-13 15:03:12');
INSERT INTO a_pour_mot_cle VALUES (86, 3);
INSERT INTO a_pour_mot_cle VALUES (86, 14);
INSERT INTO a_pour_mot_cle VALUES (86, 15);

INSERT INTO blague VALUES (87, 'Les vagues têtues', 'Pourquoi les vagues reviennent-elles toujours sur la plage ?
Parce qu’elles ont oublié leur serviette.', 'non', '2005-01-14 16:13:53');
INSERT INTO a_pour_mot_cle VALUES (87, 6);
INSERT INTO a_pour_mot_cle VALUES (87, 22);
INSERT INTO a_pour_mot_cle VALUES (87, 13);

INSERT INTO blague VALUES (88, 'Les combles du sport', 'Quel est le comble pour un cycliste ?
Perdre les pédales.
Pour un maître-nageur ?
Se noyer dans un verre d’eau.
Pour un joueur de rugby ?
Se faire plaquer par sa fiancée.
Pour un coureur de fond ?
Toucher le fond.', 'non', '2005-01-15 18:52:13');
INSERT INTO a_pour_mot_cle VALUES (88, 9);
INSERT INTO a_pour_mot_cle VALUES (88, 6);
INSERT INTO a_pour_mot_cle VALUES (88, 15);

INSERT INTO blague VALUES (89, 'Le pilote rêveur', 'Quel est le comble pour un pilote de ligne ?
C’est de se faire gronder par son chef parce qu’il a toujours la tête dans les nuages.', 'non', '2005-01-17 12:50:10');
INSERT INTO a_pour_mot_cle VALUES (89, 17);
INSERT INTO a_pour_mot_cle VALUES (89, 6);
INSERT INTO a_pour_mot_cle VALUES (89, 15);

INSERT INTO blague VALUES (90, 'Contre la montre', 'Pourquoi Hugo part-il toujours courir avec le vieux réveil de la cuisine sous le bras ?
Parce que son entraîneur lui a dit de s’entraîner contre la montre, et qu’il n’en a pas.', 'non', '2005-01-19 10:33:13');
INSERT INTO a_pour_mot_cle VALUES (90, 9);
INSERT INTO a_pour_mot_cle VALUES (90, 12);
INSERT INTO a_pour_mot_cle VALUES (90, 15);

INSERT INTO blague VALUES (91, 'Le radar sans amis', 'Pourquoi le radar du bord de la route n’a-t-il aucun ami ?
Parce qu’il prend tout le monde en photo sans demander la permission, et qu’ensuite, il envoie la facture.', 'non', '2005-01-20 16:17:35');
INSERT INTO a_pour_mot_cle VALUES (91, 21);
INSERT INTO a_pour_mot_cle VALUES (91, 6);
INSERT INTO a_pour_mot_cle VALUES (91, 17);

INSERT INTO blague VALUES (92, 'Le chat chauffeur', 'Notre chat a trouvé un nouveau passe-temps : il s’assoit sur le robot aspirateur et se fait promener dans tout l’appartement.
Il n’a pas le permis, mais personne n’ose le lui dire.', 'non', '2012-03-14 18:22:41');
INSERT INTO a_pour_mot_cle VALUES (92, 5);
INSERT INTO a_pour_mot_cle VALUES (92, 1);

INSERT INTO blague VALUES (93, 'Le poisson qui regarde', '— S’il vous plaît ! Mon poisson me regarde depuis que vous l’avez posé sur la table.
— C’est normal, monsieur : il a été pêché aujourd’hui, il se méfie encore.', 'non', '2005-01-20 21:15:56');
INSERT INTO a_pour_mot_cle VALUES (93, 11);

INSERT INTO blague VALUES (94, 'Le ticket des urgences', '— Je voudrais voir un médecin aujourd’hui, c’est urgent !
— Prenez un ticket, monsieur.
— Le numéro quatre-vingt-sept ? Mais vous en êtes au douze !
— Asseyez-vous. Avec un peu de chance, vous serez guéri avant votre tour.', 'non', '2005-01-20 21:58:28');
INSERT INTO a_pour_mot_cle VALUES (94, 3);

INSERT INTO blague VALUES (95, 'Le pic-vert migraineux', 'Un pic-vert consulte son médecin.
— Docteur, j’ai mal à la tête tous les soirs. Je ne comprends pas pourquoi.
— Que faites-vous de vos journées ?
— Rien de spécial : je tape sur des arbres avec mon bec.', 'non', '2005-01-22 09:00:53');
INSERT INTO a_pour_mot_cle VALUES (95, 3);
INSERT INTO a_pour_mot_cle VALUES (95, 1);

INSERT INTO blague VALUES (96, 'Le régime tout vert', 'Le médecin de Monsieur Girard lui a ordonné de ne manger que des légumes verts pendant un mois. Au bout d’une semaine, Monsieur Girard le rappelle :
— Docteur, une petite question : les tomates pas encore mûres, ça compte ?
— Euh…
— Et les bonbons à la menthe ?', 'non', '2005-01-22 15:33:45');
INSERT INTO a_pour_mot_cle VALUES (96, 3);
INSERT INTO a_pour_mot_cle VALUES (96, 19);

INSERT INTO blague VALUES (97, 'Le sceau du roi', 'Le roi appelle son serviteur :
— Apporte-moi mon sceau, vite !
Le serviteur revient avec un seau plein d’eau, trébuche sur le tapis, fait un saut et renverse tout sur les pieds du roi.
— Quel sot ! soupire le roi.', 'non', '2005-01-26 07:39:35');
INSERT INTO a_pour_mot_cle VALUES (97, 15);
INSERT INTO a_pour_mot_cle VALUES (97, 12);

INSERT INTO blague VALUES (98, 'Le trou noir', '— Papa, c’est quoi, un trou noir ?
— Un endroit où tout disparaît, et d’où rien ne ressort jamais.
— Ah ! Comme la chambre de mon grand frère.', 'non', '2005-01-30 14:58:43');
INSERT INTO a_pour_mot_cle VALUES (98, 18);
INSERT INTO a_pour_mot_cle VALUES (98, 8);

INSERT INTO blague VALUES (99, 'Les tables et la calculatrice', '— Maîtresse, à quoi ça sert d’apprendre les tables de multiplication ?
— À calculer quand on n’a pas de calculatrice, Toto.
— Alors ce serait plus simple d’apprendre à ne jamais perdre sa calculatrice.', 'non', '2005-01-30 16:15:51');
INSERT INTO a_pour_mot_cle VALUES (99, 2);
INSERT INTO a_pour_mot_cle VALUES (99, 7);
INSERT INTO a_pour_mot_cle VALUES (99, 5);

INSERT INTO blague VALUES (100, 'Le chou-fleur au mariage', 'Quel légume faut-il apporter à un mariage quand on a oublié d’acheter des fleurs ?
Un chou-fleur : c’est déjà un bouquet.', 'non', '2005-01-30 21:56:32');
INSERT INTO a_pour_mot_cle VALUES (100, 6);
INSERT INTO a_pour_mot_cle VALUES (100, 19);
INSERT INTO a_pour_mot_cle VALUES (100, 22);

INSERT INTO blague VALUES (101, 'Le voisin qui perce', 'Chaque fois que j’ai une conférence téléphonique importante, mon voisin sort sa perceuse.
Je commence à croire qu’il a accès à mon agenda.', 'non', '2005-01-31 07:36:32');
INSERT INTO a_pour_mot_cle VALUES (101, 4);
INSERT INTO a_pour_mot_cle VALUES (101, 16);

INSERT INTO blague VALUES (102, 'Deux heures dans l’ascenseur', 'Depuis douze ans, mon voisin et moi parlons de la pluie et du beau temps dans l’ascenseur. Quatre étages, c’est juste assez pour « Il fait frais, hein ? » et « Ça va se lever ».
Hier, l’ascenseur est resté bloqué deux heures entre deux étages.
On a tout épuisé : le brouillard, la grêle, les marées, les orages de chaleur et même la mousson.', 'non', '2005-01-31 19:59:27');
INSERT INTO a_pour_mot_cle VALUES (102, 16);
INSERT INTO a_pour_mot_cle VALUES (102, 22);

INSERT INTO blague VALUES (103, 'Toto donne sa langue au chat', 'La maîtresse pose une devinette à la classe. Toto réfléchit, se gratte la tête, puis abandonne :
— Je donne ma langue au chat !
Le soir, il répète la devinette à la maison, sèche encore, et annonce de nouveau qu’il donne sa langue au chat. Le chat de la famille se lève, l’air las :
— Merci, mais franchement, je préférerais des croquettes.', 'non', '2005-01-31 22:15:16');
INSERT INTO a_pour_mot_cle VALUES (103, 2);
INSERT INTO a_pour_mot_cle VALUES (103, 1);
INSERT INTO a_pour_mot_cle VALUES (103, 7);

INSERT INTO blague VALUES (104, 'La fille aux quatre-vingt-huit touches', 'Monsieur et Madame No ont une fille qui trône au milieu du salon, avec quatre-vingt-huit touches et trois pédales. Comment s’appelle-t-elle ?
Pia. Pia No.', 'non', '2005-02-01 10:09:49');
INSERT INTO a_pour_mot_cle VALUES (104, 10);
INSERT INTO a_pour_mot_cle VALUES (104, 14);

INSERT INTO blague VALUES (105, 'Le vingt-septième passager', 'Au départ de la sortie scolaire, la maîtresse compte ses élèves dans le car : vingt-six. À l’arrivée au zoo, elle recompte : vingt-sept.
Elle recompte encore trois fois. Toujours vingt-sept.
Le vingt-septième avait une casquette, un sac à dos et le plan du zoo à la main. C’était le chauffeur, qui avait décidé de venir voir les girafes, lui aussi.', 'non', '2005-02-02 20:03:48');
INSERT INTO a_pour_mot_cle VALUES (105, 7);
INSERT INTO a_pour_mot_cle VALUES (105, 17);

INSERT INTO blague VALUES (106, 'Le jeu d’évasion de la brigade', 'Pour renforcer l’esprit d’équipe, la brigade est allée faire un jeu d’évasion : une heure pour sortir d’une pièce fermée à clé en résolvant des énigmes.
Les gendarmes sont sortis en quatre minutes.
Ils avaient présenté leur carte à l’employé et lui avaient demandé la clé, très poliment.', 'non', '2005-02-03 17:29:32');
INSERT INTO a_pour_mot_cle VALUES (106, 21);
INSERT INTO a_pour_mot_cle VALUES (106, 4);
INSERT INTO a_pour_mot_cle VALUES (106, 12);

INSERT INTO blague VALUES (107, 'La fille des Mitié', 'Monsieur et Madame Mitié ont une fille qui partage toujours son goûter et n’oublie jamais un seul anniversaire. Comment s’appelle-t-elle ?
Amy. Amy Mitié.', 'non', '2005-02-04 08:51:50');
INSERT INTO a_pour_mot_cle VALUES (107, 10);
INSERT INTO a_pour_mot_cle VALUES (107, 15);

INSERT INTO blague VALUES (108, 'La fille des fossiles', 'Monsieur et Madame Osaure ont une fille qui creuse le jardin avec une petite pelle dans l’espoir d’y trouver le squelette d’un tyrannosaure. Comment s’appelle-t-elle ?
Dina. Dina Osaure.', 'non', '2005-02-10 18:41:55');
INSERT INTO a_pour_mot_cle VALUES (108, 10);
INSERT INTO a_pour_mot_cle VALUES (108, 18);

INSERT INTO blague VALUES (109, 'Papi à la retraite', '— Papi, qu’est-ce que tu fais de tes journées, maintenant que tu es à la retraite ?
— Rien du tout, mon grand.
— Et demain ?
— Demain, je continue. Je n’ai pas fini.', 'non', '2005-02-11 23:25:29');
INSERT INTO a_pour_mot_cle VALUES (109, 8);
INSERT INTO a_pour_mot_cle VALUES (109, 4);

INSERT INTO blague VALUES (110, 'Le remède contre le hoquet', '— Docteur, j’ai le hoquet depuis trois jours !
— Très bien. Cela fera cinq cents euros.
— Cinq cents euros ?
— Vous voyez ? Il est parti.', 'non', '2005-02-12 16:13:07');
INSERT INTO a_pour_mot_cle VALUES (110, 3);

INSERT INTO blague VALUES (111, 'L’avocat et la salade', 'Mon oncle est avocat. Au tribunal, il n’a peur de personne. Mais au restaurant, il refuse de s’asseoir près du buffet des entrées : il a trop peur qu’on le serve en salade avec des crevettes.', 'non', '2005-02-13 12:04:11');
INSERT INTO a_pour_mot_cle VALUES (111, 15);
INSERT INTO a_pour_mot_cle VALUES (111, 4);

INSERT INTO blague VALUES (112, 'Le vocabulaire du piano', '— Papa, c’est quoi, un pianissimo ?
— C’est un tout petit piano, pour les souris.
— Et un forte ?
— Un piano qui a fait beaucoup de musculation.', 'non', '2005-02-14 17:52:29');
INSERT INTO a_pour_mot_cle VALUES (112, 14);
INSERT INTO a_pour_mot_cle VALUES (112, 15);
INSERT INTO a_pour_mot_cle VALUES (112, 8);

INSERT INTO blague VALUES (113, 'Un chien qui aboie la nuit', '— Voisin, votre chien aboie toute la nuit, je ne ferme plus l’œil !
— Allons, ne vous plaignez pas : il dort toute la journée.
— Et alors ?
— Et alors, il ne vous dérange que la moitié du temps.', 'non', '2005-02-15 13:03:01');
INSERT INTO a_pour_mot_cle VALUES (113, 16);
INSERT INTO a_pour_mot_cle VALUES (113, 1);

INSERT INTO blague VALUES (114, 'Le yaourt sportif', 'Mon petit frère voulait savoir ce qui se passe dans le frigo quand la porte est fermée. Il a caché une petite caméra derrière le beurre. Résultat : le yaourt fait des pompes toute la nuit, et la salade compte les séries. Maintenant, on sait pourquoi il est écrit « yaourt ferme » sur l’étiquette.', 'non', '2005-02-17 17:53:46');
INSERT INTO a_pour_mot_cle VALUES (114, 12);
INSERT INTO a_pour_mot_cle VALUES (114, 19);

INSERT INTO blague VALUES (115, 'Février a été puni', '— Maîtresse, pourquoi février n’a que vingt-huit jours ?
— C’est comme ça depuis très longtemps, Toto.
— Il a dû arriver en retard trop souvent, alors on lui a retiré des jours. Moi, on me retire seulement des récrés.', 'non', '2005-02-19 11:36:33');
INSERT INTO a_pour_mot_cle VALUES (115, 2);
INSERT INTO a_pour_mot_cle VALUES (115, 7);

INSERT INTO blague VALUES (116, 'Avec beaucoup de difficulté', '— Louis, comment écris-tu le mot « orthographe » ?
— Avec beaucoup de difficulté, madame.', 'non', '2005-02-19 20:29:53');
INSERT INTO a_pour_mot_cle VALUES (116, 7);
INSERT INTO a_pour_mot_cle VALUES (116, 15);

INSERT INTO blague VALUES (117, 'La valise qui part en vacances', '— Votre billet, s’il vous plaît.
— Je n’en ai pas, monsieur le contrôleur. Je ne voyage pas, moi.
— Comment ça ?
— J’accompagne ma valise. C’est elle qui part en vacances.
— Alors montrez-moi son billet.
— Ah non, elle l’a rangé tout au fond, sous les pulls.', 'non', '2005-02-21 21:46:53');
INSERT INTO a_pour_mot_cle VALUES (117, 17);
INSERT INTO a_pour_mot_cle VALUES (117, 13);

INSERT INTO blague VALUES (118, 'Les combles de la cuisine', 'Quel est le comble pour un cuisinier ?
Ne pas être dans son assiette.
Et pour un caviste ?
Mettre de l’eau dans son vin.
Et pour un chocolatier ?
Se faire avoir et rester chocolat.
Et pour un marchand de fruits ?
Se prendre une prune en se garant devant son étal.', 'non', '2005-02-22 14:24:37');
INSERT INTO a_pour_mot_cle VALUES (118, 19);
INSERT INTO a_pour_mot_cle VALUES (118, 6);
INSERT INTO a_pour_mot_cle VALUES (118, 15);

INSERT INTO blague VALUES (119, 'Le droit de respirer', 'Avant la sortie au musée, la maîtresse rappelle les règles :
— On ne court pas, on ne crie pas, on ne touche à rien.
Une petite main se lève :
— Maîtresse, on a le droit de respirer ?
— Oui, Zoé, mais doucement, et chacun son tour.', 'non', '2005-02-23 11:48:49');
INSERT INTO a_pour_mot_cle VALUES (119, 7);
INSERT INTO a_pour_mot_cle VALUES (119, 13);

INSERT INTO blague VALUES (120, 'Le plongeur de haut vol', 'Quel est le comble pour un champion de plongeon ?
C’est de tomber de haut chaque fois qu’on lui annonce une nouvelle.', 'non', '2005-02-25 12:00:31');
INSERT INTO a_pour_mot_cle VALUES (120, 9);
INSERT INTO a_pour_mot_cle VALUES (120, 6);
INSERT INTO a_pour_mot_cle VALUES (120, 15);

INSERT INTO blague VALUES (121, 'Le zéro et le un', 'Le zéro est tout triste.
— Tout seul, je ne vaux rien.
Le un s’approche et se place à côté de lui.
— Viens par ici. Ensemble, on vaut dix.', 'non', '2005-02-26 10:17:49');
INSERT INTO a_pour_mot_cle VALUES (121, 18);
INSERT INTO a_pour_mot_cle VALUES (121, 12);

INSERT INTO blague VALUES (122, 'Le veilleur de nuit', '— Lambert ! Je vous surprends encore en train de dormir à votre poste !
— Mais, chef, je suis veilleur de nuit.
— Justement !
— Justement : je veille à ce que personne ne me réveille.', 'non', '2005-03-03 08:41:27');
INSERT INTO a_pour_mot_cle VALUES (122, 4);

INSERT INTO blague VALUES (123, 'Le pull des moutons', 'Au mois de mai, juste quand il commence à faire chaud, le fermier tond les moutons.
En novembre, quand arrivent les premières gelées, la fermière tricote de beaux pulls avec leur laine, pour elle et pour le fermier.
Les moutons, qui grelottent dans le pré, trouvent que le service après-vente laisse à désirer.', 'non', '2005-03-04 16:38:58');
INSERT INTO a_pour_mot_cle VALUES (123, 1);
INSERT INTO a_pour_mot_cle VALUES (123, 22);
INSERT INTO a_pour_mot_cle VALUES (123, 12);

INSERT INTO blague VALUES (124, 'Le journal du voisin', 'Mon voisin lit toujours mon journal avant moi : il le prend dans ma boîte aux lettres, le lit et le remet bien plié.
Pour le piéger, je me suis abonné à un journal en chinois.
Ce matin, il m’attendait sur le palier avec un dictionnaire : il voulait savoir qui avait gagné le match.', 'non', '2005-03-11 23:46:50');
INSERT INTO a_pour_mot_cle VALUES (124, 16);

INSERT INTO blague VALUES (125, 'Un animal de compagnie', '— Maman, est-ce qu’on peut avoir un chien ?
— Non.
— Un chat ?
— Non.
— Un lapin ?
— Non.
— Un petit frère ?
— … Bon. Parlons un peu de ce lapin.', 'non', '2005-03-15 15:14:09');
INSERT INTO a_pour_mot_cle VALUES (125, 8);
INSERT INTO a_pour_mot_cle VALUES (125, 1);

INSERT INTO blague VALUES (126, 'L’éclair et le tonnerre', '— Toto, pourquoi voit-on l’éclair avant d’entendre le tonnerre ?
— Parce que nos yeux sont placés devant nos oreilles, maîtresse.', 'non', '2005-03-16 10:29:33');
INSERT INTO a_pour_mot_cle VALUES (126, 18);
INSERT INTO a_pour_mot_cle VALUES (126, 2);
INSERT INTO a_pour_mot_cle VALUES (126, 22);

INSERT INTO blague VALUES (127, 'Le lac gelé de papi', 'Papi raconte que, quand il était petit, les hivers étaient si froids que le lac du village gelait jusqu’au fond.
— Et les poissons ? demande ma sœur.
— Ils faisaient du patin à glace, bien sûr. Ils étaient très forts pour les pirouettes.', 'non', '2005-03-16 22:18:21');
INSERT INTO a_pour_mot_cle VALUES (127, 22);
INSERT INTO a_pour_mot_cle VALUES (127, 8);
INSERT INTO a_pour_mot_cle VALUES (127, 12);

INSERT INTO blague VALUES (128, 'Toto et le recto', 'Toto récite sa poésie devant la classe. Au milieu de la deuxième strophe, il s’arrête net.
— Continue, Toto, c’était très bien !
— Je peux pas, maîtresse : la suite est au dos de la feuille, et j’ai appris que le recto.', 'non', '2005-03-18 15:38:10');
INSERT INTO a_pour_mot_cle VALUES (128, 2);
INSERT INTO a_pour_mot_cle VALUES (128, 7);

INSERT INTO blague VALUES (129, 'La bouteille du naufragé', 'Après trois ans seul sur son île, un naufragé aperçoit une bouteille qui flotte vers la plage. Le cœur battant, il se jette à l’eau, la rapporte, fait sauter le bouchon et déplie le message.
« Merci de penser à trier le verre. »', 'non', '2005-03-20 15:21:16');
INSERT INTO a_pour_mot_cle VALUES (129, 22);
INSERT INTO a_pour_mot_cle VALUES (129, 12);

INSERT INTO blague VALUES (130, 'L’apprenti et la pâte feuilletée', '— Tu as commencé la pâte feuilletée ? demande le chef.
— Presque, chef ! J’ai déjà feuilleté tout le livre de recettes pour la trouver.', 'non', '2005-03-25 19:52:58');
INSERT INTO a_pour_mot_cle VALUES (130, 19);
INSERT INTO a_pour_mot_cle VALUES (130, 4);
INSERT INTO a_pour_mot_cle VALUES (130, 15);

INSERT INTO blague VALUES (131, 'La tortue et les deux lièvres', 'On dit qu’il ne faut jamais courir deux lièvres à la fois.
La tortue l’a fait quand même. Elle a gagné les deux courses : les deux lièvres s’étaient endormis au bord du chemin, l’un contre l’autre.', 'non', '2005-03-26 09:23:54');
INSERT INTO a_pour_mot_cle VALUES (131, 1);
INSERT INTO a_pour_mot_cle VALUES (131, 9);
INSERT INTO a_pour_mot_cle VALUES (131, 15);

INSERT INTO blague VALUES (132, 'Le voisin du samedi matin', 'Monsieur et Madame Deuse ont un fils qui tond la pelouse tous les samedis à sept heures du matin, au grand désespoir des voisins. Comment s’appelle-t-il ?
Gaston. Gaston Deuse.', 'non', '2005-03-27 19:45:46');
INSERT INTO a_pour_mot_cle VALUES (132, 10);
INSERT INTO a_pour_mot_cle VALUES (132, 16);

INSERT INTO blague VALUES (133, 'Le fils des Darme', 'Monsieur et Madame Darme ont un fils qui rêve de faire respecter le Code de la route. Comment s’appelle-t-il ?
Jean. Jean Darme.', 'non', '2005-03-28 18:33:11');
INSERT INTO a_pour_mot_cle VALUES (133, 10);
INSERT INTO a_pour_mot_cle VALUES (133, 21);
INSERT INTO a_pour_mot_cle VALUES (133, 15);

INSERT INTO blague VALUES (134, 'Le mélange d’eau et de sable', '— Qu’obtient-on quand on mélange de l’eau et du sable ?
— Un château, monsieur.
— Je pensais plutôt à de la boue.
— Alors vous ne savez pas vous y prendre.', 'non', '2005-03-30 15:28:12');
INSERT INTO a_pour_mot_cle VALUES (134, 7);
INSERT INTO a_pour_mot_cle VALUES (134, 18);
INSERT INTO a_pour_mot_cle VALUES (134, 13);

INSERT INTO blague VALUES (135, 'Le plan du docteur', 'Monsieur Roux tend un papier au pharmacien, qui le déchiffre longuement en plissant les yeux, puis lui donne un sirop et une boîte de pastilles.
Deux jours plus tard, Monsieur Roux est guéri. Il passe chez son médecin pour le remercier.
— Votre ordonnance a fait des miracles, docteur !
— Quelle ordonnance ? Je ne vous en ai pas fait. Le papier que je vous ai donné, c’était le plan pour trouver la boulangerie.', 'non', '2005-03-31 15:46:39');
INSERT INTO a_pour_mot_cle VALUES (135, 3);
INSERT INTO a_pour_mot_cle VALUES (135, 12);

INSERT INTO blague VALUES (136, 'Le programme sans bug', 'Pour la première fois de sa carrière, Noémie n’a trouvé aucun bug dans son programme.
Elle est très inquiète : elle a sûrement oublié de le lancer.', 'non', '2005-04-04 13:50:28');
INSERT INTO a_pour_mot_cle VALUES (136, 5);
INSERT INTO a_pour_mot_cle VALUES (136, 4);

INSERT INTO blague VALUES (137, 'La baignoire de Toto', '— Toto, un robinet remplit une baignoire en dix minutes, mais l’eau s’échappe par le trou en vingt minutes. Combien de temps faut-il pour la remplir ?
— Je ne sais pas, maîtresse. Mais moi, je mettrais le bouchon.', 'non', '2005-04-04 14:57:31');
INSERT INTO a_pour_mot_cle VALUES (137, 18);
INSERT INTO a_pour_mot_cle VALUES (137, 2);
INSERT INTO a_pour_mot_cle VALUES (137, 7);

INSERT INTO blague VALUES (138, 'Le point d’exclamation', '— Toto, à quoi sert le point d’exclamation ?
— À crier dans un cahier sans déranger les voisins, maîtresse.', 'non', '2005-04-07 07:21:23');
INSERT INTO a_pour_mot_cle VALUES (138, 2);
INSERT INTO a_pour_mot_cle VALUES (138, 7);
INSERT INTO a_pour_mot_cle VALUES (138, 15);

INSERT INTO blague VALUES (139, 'Le roi de la piste', 'Au mariage de ma sœur, c’est oncle Paul qui a ouvert le bal, à neuf heures du soir.
C’est aussi lui qui l’a fermé, à cinq heures du matin.
Et comme il ne voulait toujours pas s’arrêter, il a rangé toutes les chaises en dansant le tango.', 'non', '2005-04-10 23:04:52');
INSERT INTO a_pour_mot_cle VALUES (139, 20);
INSERT INTO a_pour_mot_cle VALUES (139, 8);
INSERT INTO a_pour_mot_cle VALUES (139, 14);

INSERT INTO blague VALUES (140, 'Le pêcheur musicien', 'Un pêcheur, assis au bord de l’étang, fredonne en regardant une partition posée sur ses genoux.
— Alors, ça mord ?
— Pas encore de poisson. Mais j’ai déjà accroché trois croches et une double croche.', 'non', '2005-04-12 17:27:22');
INSERT INTO a_pour_mot_cle VALUES (140, 14);
INSERT INTO a_pour_mot_cle VALUES (140, 15);

INSERT INTO blague VALUES (141, 'La confiture de papa', '— Maman, pourquoi tu me dis toujours « sois sage », et jamais à papa ?
— Parce que papa est déjà sage, Toto.
— Alors pourquoi c’est toujours lui qui a de la confiture sur les doigts quand le pot est ouvert ?', 'non', '2005-04-14 18:57:54');
INSERT INTO a_pour_mot_cle VALUES (141, 2);
INSERT INTO a_pour_mot_cle VALUES (141, 8);

INSERT INTO blague VALUES (142, 'Les chaussures à l’envers', '— Pourquoi tu as mis tes chaussures à l’envers ?
— Je ne les ai pas mises à l’envers, papa, ce sont mes pieds qui sont à l’envers.
— Ah bon ? Et depuis quand ?
— Depuis que je me suis levé du mauvais pied.', 'non', '2005-04-14 19:11:31');
INSERT INTO a_pour_mot_cle VALUES (142, 8);

INSERT INTO blague VALUES (143, 'Le pic-vert batteur', 'Pourquoi le pic-vert est-il le batteur de l’orchestre de la forêt ?
Parce qu’il tape sur les troncs toute la journée sans jamais perdre le rythme.', 'non', '2005-04-17 21:32:57');
INSERT INTO a_pour_mot_cle VALUES (143, 6);
INSERT INTO a_pour_mot_cle VALUES (143, 1);
INSERT INTO a_pour_mot_cle VALUES (143, 14);

INSERT INTO blague VALUES (144, 'Le bus bondé', 'Ce matin, le bus était tellement plein que même les courants d’air ont dû voyager debout.', 'non', '2005-04-20 22:29:50');
INSERT INTO a_pour_mot_cle VALUES (144, 17);

INSERT INTO blague VALUES (145, 'Le vaccin arrive', 'Deux microbes jouent tranquillement aux cartes dans le bras de Monsieur Moreau.
Soudain, l’un d’eux dresse l’oreille :
— Tu entends ce petit bruit ?
— Oui, et alors ?
— C’est le vaccin. Range les cartes, on déménage !', 'non', '2005-04-20 23:23:49');
INSERT INTO a_pour_mot_cle VALUES (145, 18);
INSERT INTO a_pour_mot_cle VALUES (145, 3);
INSERT INTO a_pour_mot_cle VALUES (145, 12);

INSERT INTO blague VALUES (146, 'Le livre du maître', 'Sujet de rédaction : « Quel métier veux-tu faire plus tard ? »
Toto écrit : « Plus tard, je serai maître d’école. Comme ça, j’aurai enfin le livre où toutes les réponses sont déjà écrites. »', 'non', '2005-04-21 13:26:11');
INSERT INTO a_pour_mot_cle VALUES (146, 2);
INSERT INTO a_pour_mot_cle VALUES (146, 7);
INSERT INTO a_pour_mot_cle VALUES (146, 4);

INSERT INTO blague VALUES (147, 'La nage papillon', 'Pourquoi Lucas met-il une heure entière pour nager cent mètres papillon ?
Parce qu’à chaque longueur, il s’arrête pour butiner.', 'non', '2005-04-27 22:01:47');
INSERT INTO a_pour_mot_cle VALUES (147, 9);
INSERT INTO a_pour_mot_cle VALUES (147, 12);
INSERT INTO a_pour_mot_cle VALUES (147, 1);

INSERT INTO blague VALUES (148, 'La carte de mamie', 'Tous les ans, mamie m’envoie une carte d’anniversaire avec un petit billet dedans.
Cette année, j’ai ouvert l’enveloppe, plein d’espoir. Sur la carte, de sa belle écriture, il y avait :
« Mon chéri, achète-toi quelque chose qui te fait plaisir avec ce billet. »
Et au dos, en tout petit : « P.-S. J’ai oublié de mettre le billet. Je l’envoie la semaine prochaine. »', 'non', '2005-05-03 15:46:09');
INSERT INTO a_pour_mot_cle VALUES (148, 20);
INSERT INTO a_pour_mot_cle VALUES (148, 8);

INSERT INTO blague VALUES (149, 'La crème solaire de maman', 'Maman nous a mis tellement de crème solaire avant d’aller à la plage que les mouettes nous tournaient autour.
Elles devaient nous prendre pour des choux à la crème.', 'non', '2005-05-04 13:31:13');
INSERT INTO a_pour_mot_cle VALUES (149, 13);
INSERT INTO a_pour_mot_cle VALUES (149, 8);
INSERT INTO a_pour_mot_cle VALUES (149, 1);

INSERT INTO blague VALUES (150, 'Le chat et le frigo', 'Le chat de mamie a appris tout seul à ouvrir le frigo. Il se sert en jambon, il goûte le beurre, il renifle les yaourts. Maintenant, il attend patiemment que quelqu’un lui apprenne à le refermer.', 'non', '2005-05-05 16:11:39');
INSERT INTO a_pour_mot_cle VALUES (150, 1);
INSERT INTO a_pour_mot_cle VALUES (150, 8);

INSERT INTO blague VALUES (151, 'J’ai fait des crêpes', 'Quand maman crie « À table ! », il faut trois minutes pour que tout le monde arrive.
Quand elle dit tout bas, depuis la cuisine, « J’ai fait des crêpes », il en faut trois secondes.', 'non', '2005-05-06 11:14:01');
INSERT INTO a_pour_mot_cle VALUES (151, 8);
INSERT INTO a_pour_mot_cle VALUES (151, 19);

INSERT INTO blague VALUES (152, 'Le chauffeur de bus modeste', '— Pardon, monsieur, vous allez à la gare ?
— Moi, non, madame. Mais le bus y va, et je veux bien l’accompagner.', 'non', '2005-05-08 10:55:19');
INSERT INTO a_pour_mot_cle VALUES (152, 4);
INSERT INTO a_pour_mot_cle VALUES (152, 17);

INSERT INTO blague VALUES (153, 'Le sous-marin vexé', 'Quel est le comble pour un sous-marin ?
Se faire traiter de marin d’eau douce par un pédalo.', 'non', '2005-05-08 12:52:43');
INSERT INTO a_pour_mot_cle VALUES (153, 17);
INSERT INTO a_pour_mot_cle VALUES (153, 6);
INSERT INTO a_pour_mot_cle VALUES (153, 15);

INSERT INTO blague VALUES (154, 'Plus rapide que le son', '— Qu’est-ce qui va le plus vite : la lumière ou le son ?
— La lumière, monsieur.
— Très bien. Tu peux donner un exemple ?
— Quand maman ouvre la porte de ma chambre, elle voit le désordre bien avant que j’aie le temps de lui expliquer.', 'non', '2005-05-08 23:59:18');
INSERT INTO a_pour_mot_cle VALUES (154, 7);
INSERT INTO a_pour_mot_cle VALUES (154, 18);
INSERT INTO a_pour_mot_cle VALUES (154, 8);

INSERT INTO blague VALUES (155, 'Le restaurant La Tortue', '— Pourquoi votre restaurant s’appelle-t-il « La Tortue » ? Il n’y a pas une seule tortue sur la carte.
— Vous comprendrez tout à l’heure, monsieur, quand votre plat arrivera.', 'non', '2005-05-11 10:22:00');
INSERT INTO a_pour_mot_cle VALUES (155, 11);
INSERT INTO a_pour_mot_cle VALUES (155, 1);

INSERT INTO blague VALUES (156, 'Le chien qui a dressé son maître', 'Mon chien a appris « assis », « couché » et « donne la patte ». De mon côté, j’ai appris à lui donner un biscuit chaque fois qu’il le fait.
Je me demande encore lequel de nous deux a dressé l’autre.', 'non', '2005-05-12 15:26:28');
INSERT INTO a_pour_mot_cle VALUES (156, 1);
INSERT INTO a_pour_mot_cle VALUES (156, 8);

INSERT INTO blague VALUES (157, 'La fille au fromage fondu', 'Monsieur et Madame Clette ont une fille qui réclame du fromage fondu et des pommes de terre dès que tombent les premiers flocons de neige. Comment s’appelle-t-elle ?
Lara. Lara Clette.', 'non', '2005-05-15 07:06:34');
INSERT INTO a_pour_mot_cle VALUES (157, 10);
INSERT INTO a_pour_mot_cle VALUES (157, 19);

INSERT INTO blague VALUES (158, 'La chatte du pianiste', 'La chatte du pianiste a eu cinq chatons. Il les a installés bien en rang sur l’escalier, un par marche.
— Pourquoi tu les alignes comme ça ?
— C’est une portée : il faut qu’elle tienne sur cinq lignes.', 'non', '2005-05-18 22:29:38');
INSERT INTO a_pour_mot_cle VALUES (158, 1);
INSERT INTO a_pour_mot_cle VALUES (158, 14);
INSERT INTO a_pour_mot_cle VALUES (158, 15);

INSERT INTO blague VALUES (159, 'Toto et son haricot', 'À l’école, chaque élève a planté un haricot dans un pot. Celui de Toto ne pousse pas du tout.
— Tu l’arroses bien ? demande la maîtresse.
— Oui, tous les jours.
— Et tu le laisses au soleil ?
— Oui. Et tous les matins, je le déterre pour vérifier qu’il a grandi.', 'non', '2005-05-19 10:47:45');
INSERT INTO a_pour_mot_cle VALUES (159, 2);
INSERT INTO a_pour_mot_cle VALUES (159, 22);
INSERT INTO a_pour_mot_cle VALUES (159, 7);

INSERT INTO blague VALUES (160, 'Le jogging de papa', 'Mon père fait son jogging tous les matins depuis dix ans. Il dit que c’est pour rester en forme.
Pourtant, ce matin encore, il a couru derrière le bus pendant cent mètres… et c’est le bus qui a gagné.', 'non', '2005-05-19 10:50:35');
INSERT INTO a_pour_mot_cle VALUES (160, 9);
INSERT INTO a_pour_mot_cle VALUES (160, 17);
INSERT INTO a_pour_mot_cle VALUES (160, 8);

INSERT INTO blague VALUES (161, 'Les parents perdus', 'À la fête foraine, un gendarme trouve un petit bonhomme tout seul près du manège.
— Tu es perdu, mon grand ?
— Non, monsieur. Moi, je sais très bien où je suis : devant les autos tamponneuses.
— Alors, qui est perdu ?
— Mes parents. Vous pouvez faire une annonce ? Ils s’appellent Papa et Maman.', 'non', '2005-05-19 19:25:32');
INSERT INTO a_pour_mot_cle VALUES (161, 21);
INSERT INTO a_pour_mot_cle VALUES (161, 8);

INSERT INTO blague VALUES (162, 'Le boulanger sans réveil', 'Pourquoi les boulangers n’ont-ils pas besoin de réveil ?
Parce que leur pâte lève toujours avant eux.', 'non', '2005-05-20 15:40:49');
INSERT INTO a_pour_mot_cle VALUES (162, 4);
INSERT INTO a_pour_mot_cle VALUES (162, 19);
INSERT INTO a_pour_mot_cle VALUES (162, 6);

INSERT INTO blague VALUES (163, 'Bisous, mamie', 'Depuis que mamie a appris à envoyer des messages sur son téléphone, elle m’écrit tous les jours.
Elle commence toujours par « Bonjour, c’est mamie ».
Elle termine toujours par « Bisous, mamie ».
Au cas où je l’aurais oubliée en lisant le milieu.', 'non', '2005-05-20 22:34:08');
INSERT INTO a_pour_mot_cle VALUES (163, 8);
INSERT INTO a_pour_mot_cle VALUES (163, 5);

INSERT INTO blague VALUES (164, 'La fille qui connaît les os', 'Monsieur et Madame Tomie ont une fille qui connaît par cœur le nom des deux cent six os du corps humain. Comment s’appelle-t-elle ?
Lana. Lana Tomie.', 'non', '2005-05-22 12:45:39');
INSERT INTO a_pour_mot_cle VALUES (164, 10);
INSERT INTO a_pour_mot_cle VALUES (164, 3);

INSERT INTO blague VALUES (165, 'L’orchestre des escargots', 'L’orchestre des escargots a commencé sa symphonie il y a trois ans. Ils en sont déjà à la quatrième note. Les spectateurs ne se plaignent pas : la plupart sont des tortues, et elles ne sont pas encore arrivées.', 'non', '2005-05-23 13:01:06');
INSERT INTO a_pour_mot_cle VALUES (165, 12);
INSERT INTO a_pour_mot_cle VALUES (165, 14);
INSERT INTO a_pour_mot_cle VALUES (165, 1);

INSERT INTO blague VALUES (166, 'Le temps de chien', 'Il pleut depuis trois jours. Le chien, le nez collé à la vitre, soupire :
— Pourquoi on dit toujours « un temps de chien » et jamais « un temps de chat » ?
Le chat, roulé en boule sur le radiateur, ouvre un œil :
— Parce que nous, on a eu l’intelligence de ne pas sortir.', 'non', '2005-05-23 17:20:40');
INSERT INTO a_pour_mot_cle VALUES (166, 1);
INSERT INTO a_pour_mot_cle VALUES (166, 22);

INSERT INTO blague VALUES (167, 'Le professeur Pi', 'Le nouveau professeur de mathématiques se présente à la classe :
— Bonjour, je m’appelle monsieur Pi. Et je vous préviens tout de suite : mes phrases ne se terminent jamais, et elles ne se répètent jamais non plus, alors prenez des notes…', 'non', '2005-05-24 09:07:50');
INSERT INTO a_pour_mot_cle VALUES (167, 7);
INSERT INTO a_pour_mot_cle VALUES (167, 12);
INSERT INTO a_pour_mot_cle VALUES (167, 18);

INSERT INTO blague VALUES (168, 'Le poisson au tribunal', 'Au tribunal, un poisson est accusé d’avoir dévoré tous les appâts d’un pêcheur sans jamais se laisser attraper. Le procureur s’énerve :
— Monsieur le juge, l’accusé essaie de noyer le poisson !
Le poisson hausse les nageoires :
— Je lui souhaite bien du courage.', 'non', '2005-05-24 13:44:05');
INSERT INTO a_pour_mot_cle VALUES (168, 1);
INSERT INTO a_pour_mot_cle VALUES (168, 15);

INSERT INTO blague VALUES (169, 'Saturne et ses anneaux', 'Pourquoi Saturne est-elle la planète la plus élégante ?
Parce qu’elle ne sort jamais sans ses anneaux.', 'non', '2005-05-29 15:05:52');
INSERT INTO a_pour_mot_cle VALUES (169, 18);
INSERT INTO a_pour_mot_cle VALUES (169, 6);

INSERT INTO blague VALUES (170, 'Les montagnes jamais fatiguées', 'Pourquoi les montagnes ne sont-elles jamais fatiguées ?
Parce qu’elles s’offrent un petit somme à chaque sommet.', 'non', '2005-05-29 17:25:18');
INSERT INTO a_pour_mot_cle VALUES (170, 13);
INSERT INTO a_pour_mot_cle VALUES (170, 22);
INSERT INTO a_pour_mot_cle VALUES (170, 15);

INSERT INTO blague VALUES (171, 'Les câbles du tiroir', 'Hier soir, j’ai rangé trois câbles bien séparés dans un tiroir.
Ce matin, ils formaient un seul gros nœud, et il y en avait un quatrième que je n’avais jamais vu.
Je crois qu’ils ont eu un petit.', 'non', '2005-05-30 07:05:34');
INSERT INTO a_pour_mot_cle VALUES (171, 5);
INSERT INTO a_pour_mot_cle VALUES (171, 12);

INSERT INTO blague VALUES (172, 'La voiture du manège', 'À la fête foraine, un gendarme fait signe à une petite voiture rouge de s’arrêter. Au volant, un garçon de sept ans, très sérieux.
— Dis-moi, jeune homme, tu as ton permis ?
— Pas encore, monsieur. Mais j’ai mon diplôme de natation et mon permis vélo.
— Et cette voiture, elle est à qui ?
— Au manège. Mais j’ai payé trois tours, alors vous ne pouvez pas me la prendre avant la fin.', 'non', '2005-05-30 15:55:39');
INSERT INTO a_pour_mot_cle VALUES (172, 21);
INSERT INTO a_pour_mot_cle VALUES (172, 17);

INSERT INTO blague VALUES (173, 'La taupe en vacances', 'Cet été, une taupe décide de partir en vacances très loin. Elle creuse pendant une semaine entière, jour et nuit, puis sort enfin la tête au grand air.
Sans le savoir, elle a tourné en rond : elle est juste à côté de sa taupinière.
Elle respire à pleins poumons et s’émerveille :
— Magnifique ! On se croirait chez soi.', 'non', '2005-05-30 21:42:03');
INSERT INTO a_pour_mot_cle VALUES (173, 1);
INSERT INTO a_pour_mot_cle VALUES (173, 13);
INSERT INTO a_pour_mot_cle VALUES (173, 12);

INSERT INTO blague VALUES (174, 'Le contrôleur amoureux', 'Quel est le comble pour un contrôleur de train ?
Avoir un ticket avec la boulangère et ne pas savoir où le composter.', 'non', '2005-05-31 07:12:50');
INSERT INTO a_pour_mot_cle VALUES (174, 17);
INSERT INTO a_pour_mot_cle VALUES (174, 6);
INSERT INTO a_pour_mot_cle VALUES (174, 15);

INSERT INTO blague VALUES (175, 'La saison préférée des gendarmes', 'Pourquoi les gendarmes adorent-ils la neige ?
Parce que c’est la seule saison où les cambrioleurs laissent leur adresse par terre.', 'non', '2005-05-31 13:33:39');
INSERT INTO a_pour_mot_cle VALUES (175, 21);
INSERT INTO a_pour_mot_cle VALUES (175, 6);
INSERT INTO a_pour_mot_cle VALUES (175, 22);

INSERT INTO blague VALUES (176, 'Le congélateur à minutes', 'Ma tante a trouvé la solution pour ne plus jamais être en retard. Le dimanche, quand elle a des minutes en trop, elle les range au congélateur dans des petites boîtes. Le lundi matin, elle en sort dix et les fait décongeler. Le seul souci, c’est qu’une minute décongelée passe deux fois plus vite qu’une fraîche.', 'non', '2005-06-01 07:56:35');
INSERT INTO a_pour_mot_cle VALUES (176, 12);

INSERT INTO blague VALUES (177, 'Le sapin du 7 janvier', 'Le 7 janvier, le sapin attend sur le trottoir, à côté des poubelles, sans ses boules ni ses guirlandes.
— Je ne comprends pas, soupire-t-il. Je me suis fait enguirlander tout le mois de décembre sans jamais rien dire, et voilà comment on me remercie.', 'non', '2005-06-04 09:38:15');
INSERT INTO a_pour_mot_cle VALUES (177, 22);
INSERT INTO a_pour_mot_cle VALUES (177, 20);
INSERT INTO a_pour_mot_cle VALUES (177, 15);

INSERT INTO blague VALUES (178, 'Le pare-feu de mamie', 'Le vendeur a prévenu mamie qu’avant d’aller sur internet, il lui fallait absolument un pare-feu.
Depuis, elle ne surfe plus qu’avec l’extincteur posé à côté du clavier.', 'non', '2005-06-07 12:01:02');
INSERT INTO a_pour_mot_cle VALUES (178, 5);
INSERT INTO a_pour_mot_cle VALUES (178, 8);

INSERT INTO blague VALUES (179, 'La mer un peu agitée', 'Sur le bateau qui nous emmène vers l’île, le capitaine rassure les passagers :
— Ne vous inquiétez pas, la mer est juste un peu agitée.
Mon oncle, tout vert, cramponné au bastingage, murmure :
— Elle n’est pas la seule…', 'non', '2005-06-07 13:26:47');
INSERT INTO a_pour_mot_cle VALUES (179, 22);
INSERT INTO a_pour_mot_cle VALUES (179, 13);
INSERT INTO a_pour_mot_cle VALUES (179, 17);

INSERT INTO blague VALUES (180, 'Le perroquet et le micro-ondes', 'Notre perroquet imite si bien la sonnerie du micro-ondes que, plusieurs fois par jour, toute la famille se précipite dans la cuisine pour chercher un plat qui n’existe pas.
Le perroquet, lui, trouve ça très drôle.', 'non', '2005-06-07 16:52:44');
INSERT INTO a_pour_mot_cle VALUES (180, 1);
INSERT INTO a_pour_mot_cle VALUES (180, 8);

INSERT INTO blague VALUES (181, 'La boîte vide de mamie', 'Pour mon anniversaire, mamie m’a offert une grande boîte en carton… complètement vide. J’ai fait une drôle de tête, alors elle m’a expliqué : « C’est pour ranger tous les cadeaux que tu vas recevoir l’année prochaine. »', 'non', '2005-06-08 14:45:09');
INSERT INTO a_pour_mot_cle VALUES (181, 20);
INSERT INTO a_pour_mot_cle VALUES (181, 8);

INSERT INTO blague VALUES (182, 'Les compliments au chef', '— Votre repas était délicieux. Je voudrais féliciter le chef !
— Merci beaucoup, monsieur.
— Non, pas vous. Le chef.
— C’est moi aussi. Et si vous voulez féliciter la personne qui fait la vaisselle, je suis encore là.', 'non', '2005-06-11 11:33:52');
INSERT INTO a_pour_mot_cle VALUES (182, 11);
INSERT INTO a_pour_mot_cle VALUES (182, 4);

INSERT INTO blague VALUES (183, 'Le travail de fourmi', 'Mon patron dit que je fais un vrai travail de fourmi.
Je ne sais pas s’il parle de ma patience et de ma précision, ou des miettes de gâteau que je rapporte tous les jours jusqu’à mon bureau.', 'non', '2005-06-15 12:44:15');
INSERT INTO a_pour_mot_cle VALUES (183, 4);
INSERT INTO a_pour_mot_cle VALUES (183, 1);
INSERT INTO a_pour_mot_cle VALUES (183, 15);

INSERT INTO blague VALUES (184, 'L’invention de mon oncle', 'Mon oncle a inventé l’eau sèche. Pour la vaisselle, c’est génial : plus besoin d’essuyer les assiettes. Pour la piscine aussi : on peut plonger en pull. Il travaille maintenant sur un projet encore plus ambitieux : la pluie qui tombe vers le haut, pour ne plus jamais avoir besoin de parapluie.', 'non', '2005-06-22 23:47:11');
INSERT INTO a_pour_mot_cle VALUES (184, 12);
INSERT INTO a_pour_mot_cle VALUES (184, 18);

INSERT INTO blague VALUES (185, 'Le patient qui se prend pour un GPS', '— Docteur, je crois que je me prends pour un GPS.
— Depuis combien de temps ?
— Dans trois cents mètres, tournez à droite.
— Je vois. Et vous avez mal quelque part ?
— Faites demi-tour dès que possible.', 'non', '2005-06-24 20:58:22');
INSERT INTO a_pour_mot_cle VALUES (185, 3);
INSERT INTO a_pour_mot_cle VALUES (185, 5);
INSERT INTO a_pour_mot_cle VALUES (185, 12);

INSERT INTO blague VALUES (186, 'Le lundi et le nuage', 'Quel est le point commun entre un lundi matin et un gros nuage gris ?
Tout le monde lève les yeux au ciel en attendant qu’il passe.', 'non', '2005-06-26 12:36:53');
INSERT INTO a_pour_mot_cle VALUES (186, 6);

INSERT INTO blague VALUES (187, 'Le carré dans le triangle', '— Dans un triangle rectangle, explique le professeur, le carré de l’hypoténuse est égal à…
— Pardon, monsieur, mais comment un carré peut-il tenir dans un triangle ?
— …
— Et en plus, il y a un rectangle dedans. Ça commence à faire beaucoup de monde.', 'non', '2005-06-26 16:24:49');
INSERT INTO a_pour_mot_cle VALUES (187, 7);
INSERT INTO a_pour_mot_cle VALUES (187, 18);

INSERT INTO blague VALUES (188, 'L’eau qui coule pour rien', '— Toto, ferme ce robinet ! L’eau coule pour rien !
— Mais non, maman, elle ne coule pas pour rien : elle va à la mer. Elle a beaucoup de route à faire, il ne faut pas la retarder.', 'non', '2005-06-30 11:55:47');
INSERT INTO a_pour_mot_cle VALUES (188, 2);
INSERT INTO a_pour_mot_cle VALUES (188, 8);
INSERT INTO a_pour_mot_cle VALUES (188, 22);

INSERT INTO blague VALUES (189, 'Le reste de l’année', '— Papa, qu’est-ce que le Père Noël fait de janvier à novembre ?
— Il répond aux réclamations.
— Quelles réclamations ?
— « J’avais demandé un poney, pas un puzzle de poney. »', 'non', '2005-07-02 21:27:52');
INSERT INTO a_pour_mot_cle VALUES (189, 20);
INSERT INTO a_pour_mot_cle VALUES (189, 4);

INSERT INTO blague VALUES (190, 'Pin-pon', 'Pourquoi la sirène des gendarmes fait-elle « pin-pon » ?
Parce que si elle faisait « pon-pin », tout le monde croirait qu’ils font marche arrière.', 'non', '2005-07-03 09:48:00');
INSERT INTO a_pour_mot_cle VALUES (190, 21);
INSERT INTO a_pour_mot_cle VALUES (190, 6);
INSERT INTO a_pour_mot_cle VALUES (190, 12);

INSERT INTO blague VALUES (191, 'La bûche du pâtissier', 'Quel est le comble pour un pâtissier, le soir de Noël ?
C’est de glisser sur la crème en servant le dessert, et de se prendre une bûche.', 'non', '2005-07-03 20:12:51');
INSERT INTO a_pour_mot_cle VALUES (191, 6);
INSERT INTO a_pour_mot_cle VALUES (191, 20);
INSERT INTO a_pour_mot_cle VALUES (191, 15);

INSERT INTO blague VALUES (192, 'Le bon cadeau', 'Pour Noël, mon petit frère, qui n’avait plus d’argent de poche, m’a offert un bon fait maison : « Valable pour une journée entière sans t’embêter ».
Je l’ai utilisé dès le 26 décembre.
À dix heures du matin, il est venu me demander si on pouvait l’échanger contre deux demi-journées.', 'non', '2005-07-03 23:06:38');
INSERT INTO a_pour_mot_cle VALUES (192, 20);
INSERT INTO a_pour_mot_cle VALUES (192, 8);

INSERT INTO blague VALUES (193, 'Le flair de Réglisse', 'La brigade a accueilli un nouveau chien, Réglisse, au flair exceptionnel.
Dès son premier jour, il a retrouvé un portefeuille perdu dans un parc, un chaton coincé dans une haie, et le goûter du brigadier, caché au fond d’un tiroir.
Le portefeuille et le chaton ont été rendus à leurs propriétaires. Le goûter, lui, a été conservé comme pièce à conviction. Dans l’estomac de Réglisse.', 'non', '2005-07-05 19:46:26');
INSERT INTO a_pour_mot_cle VALUES (193, 21);
INSERT INTO a_pour_mot_cle VALUES (193, 1);

INSERT INTO blague VALUES (194, 'Les vagues de la mer', '— Papa, pourquoi la mer fait-elle des vagues ?
— Parce qu’elle ne tient pas en place une minute.
— Comme qui ?
— Comme quelqu’un qui me pose des questions depuis le début de la balade.', 'non', '2005-07-06 12:22:56');
INSERT INTO a_pour_mot_cle VALUES (194, 22);
INSERT INTO a_pour_mot_cle VALUES (194, 8);

INSERT INTO blague VALUES (195, 'Le chien du chantier', 'Notre chien a trouvé du travail : il garde le chantier d’en face. Le patron le paie en os.
Le soir, il rentre épuisé, s’affale devant la télévision et refuse de sortir.
Maman trouve qu’il ressemble de plus en plus à papa.', 'non', '2005-07-07 15:14:32');
INSERT INTO a_pour_mot_cle VALUES (195, 4);
INSERT INTO a_pour_mot_cle VALUES (195, 1);
INSERT INTO a_pour_mot_cle VALUES (195, 8);

INSERT INTO blague VALUES (196, 'Le neutron au café', 'Un neutron entre dans un café et commande un chocolat chaud. Au moment de partir, il demande combien il doit.
— Pour vous, rien du tout, répond le serveur. Vous n’avez aucune charge.', 'non', '2005-07-08 11:33:08');
INSERT INTO a_pour_mot_cle VALUES (196, 18);
INSERT INTO a_pour_mot_cle VALUES (196, 11);
INSERT INTO a_pour_mot_cle VALUES (196, 15);

INSERT INTO blague VALUES (197, 'Les puces qui déménagent', 'Toutes les puces de notre chien ont déménagé sur le chat la semaine dernière.
D’après elles, le quartier est beaucoup plus calme, le chauffage mieux réglé et, surtout, on n’y prend jamais de bain.', 'non', '2005-07-09 07:40:58');
INSERT INTO a_pour_mot_cle VALUES (197, 1);
INSERT INTO a_pour_mot_cle VALUES (197, 12);

INSERT INTO blague VALUES (198, 'Toto et le plus tard', '— Papa, pourquoi le ciel est bleu ?
— Tu comprendras plus tard.
— Et pourquoi l’herbe est verte ?
— Tu comprendras plus tard.
— Papa, c’est quand, plus tard ? Parce que je commence à avoir une très longue liste.', 'non', '2005-07-11 10:28:21');
INSERT INTO a_pour_mot_cle VALUES (198, 2);
INSERT INTO a_pour_mot_cle VALUES (198, 8);

INSERT INTO blague VALUES (199, 'Maman dort et parle', '— Maman, tu dors ?
— Oui.
— Alors comment tu fais pour me répondre ?
— Je parle en dormant. Comme toi quand tu me dis que tu as rangé ta chambre.', 'non', '2005-07-13 21:06:42');
INSERT INTO a_pour_mot_cle VALUES (199, 8);

INSERT INTO blague VALUES (200, 'Un souvenir de la mer', '— Mamie, je t’ai rapporté un souvenir de la mer !
— Comme c’est gentil ! Qu’est-ce que c’est ?
— Du sable. J’en avais dans mes chaussures, dans ma valise et dans mes oreilles. Je t’en ai gardé un peu de chaque.', 'non', '2005-07-15 12:32:16');
INSERT INTO a_pour_mot_cle VALUES (200, 13);
INSERT INTO a_pour_mot_cle VALUES (200, 8);

INSERT INTO blague VALUES (201, 'La limace aux fêtes', 'Pourquoi la limace n’est-elle jamais invitée aux fêtes ?
Parce qu’elle laisse des traces partout, et qu’elle part toujours la dernière.', 'non', '2005-07-15 23:58:39');
INSERT INTO a_pour_mot_cle VALUES (201, 1);
INSERT INTO a_pour_mot_cle VALUES (201, 6);
INSERT INTO a_pour_mot_cle VALUES (201, 12);

INSERT INTO blague VALUES (202, 'La règle du hors-jeu', 'Papi a voulu m’expliquer la règle du hors-jeu avec ce qu’il avait sous la main : deux tasses, trois morceaux de sucre et la salière.
Au bout d’une heure, j’avais enfin compris.
Papi, lui, était complètement perdu.', 'non', '2005-07-17 11:04:01');
INSERT INTO a_pour_mot_cle VALUES (202, 9);
INSERT INTO a_pour_mot_cle VALUES (202, 8);

INSERT INTO blague VALUES (203, 'Les combles de la trousse', 'Quel est le comble pour un crayon ? Avoir mauvaise mine.
Quel est le comble pour une règle ? Ne pas savoir se tenir droite.
Quel est le comble pour un compas ? Ne jamais trouver son centre d’intérêt.
Quel est le comble pour une gomme ? Ne pas pouvoir effacer ses propres erreurs.', 'non', '2005-07-21 17:22:20');
INSERT INTO a_pour_mot_cle VALUES (203, 7);
INSERT INTO a_pour_mot_cle VALUES (203, 6);
INSERT INTO a_pour_mot_cle VALUES (203, 15);

INSERT INTO blague VALUES (204, 'La photo encadrée', 'Mon oncle a été flashé par un radar. Quelques jours plus tard, il a reçu la photo par la poste.
Il l’a trouvée tellement réussie, avec son plus beau sourire et sa chemise du dimanche, qu’il l’a fait encadrer.
Puis il a écrit à la gendarmerie pour commander trois tirages de plus, pour les cousins.
La réponse est arrivée très vite : c’était possible, au même tarif.', 'non', '2005-07-22 13:41:12');
INSERT INTO a_pour_mot_cle VALUES (204, 21);
INSERT INTO a_pour_mot_cle VALUES (204, 17);

INSERT INTO blague VALUES (205, 'Pourquoi pas le chien', 'Toto va voir sa petite sœur qui vient de naître. Elle pleure très fort.
— Maman, on peut la garder pour toujours ?
— Bien sûr, Toto.
— Même si elle crie comme ça toute la nuit ?
— Oui, même si elle crie.
— Alors pourquoi vous avez dit non pour le chien ?', 'non', '2005-07-23 09:01:44');
INSERT INTO a_pour_mot_cle VALUES (205, 2);
INSERT INTO a_pour_mot_cle VALUES (205, 8);

INSERT INTO blague VALUES (206, 'Les éléphants dans les arbres', 'Pourquoi les éléphants ne se cachent-ils jamais dans les arbres ?
Parce qu’ils sont très forts pour ça. Tu en as déjà vu un ?', 'non', '2005-07-23 18:27:14');
INSERT INTO a_pour_mot_cle VALUES (206, 1);
INSERT INTO a_pour_mot_cle VALUES (206, 6);
INSERT INTO a_pour_mot_cle VALUES (206, 12);

INSERT INTO blague VALUES (207, 'La poche du kangourou', '— Papa, à quoi sert la poche du kangourou ?
— À porter son bébé, Toto.
— Et quand il n’a pas de bébé ?
— Eh bien… elle est vide, je suppose.
— Je ne crois pas : il doit y mettre ses clés, ses mouchoirs et des vieux tickets de caisse, comme maman dans son sac.', 'non', '2005-07-24 19:07:24');
INSERT INTO a_pour_mot_cle VALUES (207, 2);
INSERT INTO a_pour_mot_cle VALUES (207, 1);
INSERT INTO a_pour_mot_cle VALUES (207, 8);

INSERT INTO blague VALUES (208, 'Le citron épuisé', 'Pourquoi le citron a-t-il toujours l’air épuisé ?
Parce que, dès que quelqu’un a besoin de lui, on le presse.', 'non', '2005-07-28 11:01:31');
INSERT INTO a_pour_mot_cle VALUES (208, 19);
INSERT INTO a_pour_mot_cle VALUES (208, 6);

INSERT INTO blague VALUES (209, 'L’homme invisible', 'L’infirmière passe la tête dans le cabinet :
— Docteur, il y a un homme invisible dans la salle d’attente.
— Dites-lui que je ne peux pas le voir aujourd’hui.', 'non', '2005-07-29 07:19:14');
INSERT INTO a_pour_mot_cle VALUES (209, 3);
INSERT INTO a_pour_mot_cle VALUES (209, 15);

INSERT INTO blague VALUES (210, 'Qui a peur du noir', 'En classe verte, le moniteur demande :
— Qui a peur du noir ?
Personne ne lève la main. Il éteint la lumière du dortoir et répète sa question.
Trente mains se lèvent, mais personne ne peut les voir.', 'non', '2005-08-06 13:24:27');
INSERT INTO a_pour_mot_cle VALUES (210, 7);
INSERT INTO a_pour_mot_cle VALUES (210, 13);

INSERT INTO blague VALUES (211, 'De qui tient-elle ça', '— Monsieur, je dois vous le dire : votre fille bavarde énormément en classe.
— Vraiment ? Ça m’étonne. Je me demande bien de qui elle peut tenir ça. Remarquez, chez nous, tout le monde est plutôt calme. Ma femme lit, moi je lis aussi, le soir, on écoute la radio, et le dimanche, on va voir mamie, qui elle non plus ne parle pas beaucoup, sauf de son jardin, mais ça, c’est normal, elle a des tomates magnifiques cette année…
Vingt minutes plus tard, la maîtresse n’avait toujours pas pu répondre.', 'non', '2005-08-09 07:55:14');
INSERT INTO a_pour_mot_cle VALUES (211, 7);
INSERT INTO a_pour_mot_cle VALUES (211, 8);

INSERT INTO blague VALUES (212, 'Le chanteur sur le quai', 'À la gare, un chanteur d’opéra se penche au-dessus des rails en regardant partout.
— Vous avez perdu quelque chose, monsieur ?
— Ma voix ! Je la cherche depuis ce matin.
— Alors, vous êtes au bon endroit : ici, on en a douze.', 'non', '2005-08-09 11:48:26');
INSERT INTO a_pour_mot_cle VALUES (212, 17);
INSERT INTO a_pour_mot_cle VALUES (212, 14);
INSERT INTO a_pour_mot_cle VALUES (212, 15);

INSERT INTO blague VALUES (213, 'Le bonhomme de neige en mars', 'Que dit un bonhomme de neige quand arrive le mois de mars ?
« J’avais de grands projets pour le printemps… mais je sens que tout ça va finir en eau de boudin. »', 'non', '2005-08-09 18:23:49');
INSERT INTO a_pour_mot_cle VALUES (213, 22);
INSERT INTO a_pour_mot_cle VALUES (213, 6);
INSERT INTO a_pour_mot_cle VALUES (213, 15);

INSERT INTO blague VALUES (214, 'La patrouille à vélo', 'Dans mon village, les gendarmes patrouillent à vélo et connaissent tout le monde par son prénom.
Quand ils arrêtent quelqu’un sur la route, c’est rarement pour une amende : plutôt pour prendre des nouvelles de la grand-mère, rendre un plat à tarte ou prévenir que la boulangerie ferme plus tôt le jeudi.
Un contrôle dure en moyenne quarante minutes, café compris.', 'non', '2005-08-10 17:48:49');
INSERT INTO a_pour_mot_cle VALUES (214, 21);
INSERT INTO a_pour_mot_cle VALUES (214, 17);

INSERT INTO blague VALUES (215, 'Papa est gendarme', 'Mon père est gendarme. Quand je rentre en retard, il ne crie jamais.
Il me fait asseoir dans la cuisine, allume la lampe de bureau, et me demande calmement mon emploi du temps minute par minute depuis la sortie de l’école.
Le pire, c’est quand le pot de confiture est entamé : là, il relève les empreintes.', 'non', '2005-08-15 08:16:36');
INSERT INTO a_pour_mot_cle VALUES (215, 21);
INSERT INTO a_pour_mot_cle VALUES (215, 8);

INSERT INTO blague VALUES (216, 'La méthode de Bernard', 'Depuis vingt ans, Bernard travaille au service informatique. Chez lui, il règle tout de la même manière.
La télévision ne marche plus ? Il l’éteint et la rallume.
Le grille-pain brûle les tartines ? Il l’éteint et le rallume.
Son fils fait un caprice ? Il éteint la lumière de la chambre et la rallume.
Et ça marche : le petit est tellement surpris qu’il oublie pourquoi il pleurait.', 'non', '2005-08-16 12:02:57');
INSERT INTO a_pour_mot_cle VALUES (216, 5);
INSERT INTO a_pour_mot_cle VALUES (216, 8);

INSERT INTO blague VALUES (217, 'Le saut à la perche', 'Pourquoi les brochets regardent-ils les Jeux olympiques avec autant d’émotion ?
Parce qu’une de leurs cousines participe à chaque fois au saut à la perche.', 'non', '2005-08-18 21:17:01');
INSERT INTO a_pour_mot_cle VALUES (217, 9);
INSERT INTO a_pour_mot_cle VALUES (217, 1);
INSERT INTO a_pour_mot_cle VALUES (217, 15);

INSERT INTO blague VALUES (218, 'La sonnette du cycliste', 'Un gendarme arrête un cycliste sur la place du village.
— Monsieur, votre vélo n’a pas de sonnette.
— Je sais, monsieur le gendarme. Mais je n’en ai pas besoin.
— Et comment prévenez-vous les piétons ?
— Je crie « dring ! » très fort. Et moi, je ne tombe jamais en panne.', 'non', '2005-08-26 07:35:02');
INSERT INTO a_pour_mot_cle VALUES (218, 17);
INSERT INTO a_pour_mot_cle VALUES (218, 21);

INSERT INTO blague VALUES (219, 'La tour de Pise', 'Quel est le comble pour un touriste en Italie ?
C’est d’aller voir la tour de Pise et de ne pas pencher pour elle.', 'non', '2005-08-27 23:22:26');
INSERT INTO a_pour_mot_cle VALUES (219, 13);
INSERT INTO a_pour_mot_cle VALUES (219, 6);
INSERT INTO a_pour_mot_cle VALUES (219, 15);

INSERT INTO blague VALUES (220, 'La vue imprenable', 'L’annonce de location promettait « une vue imprenable sur le mont Blanc ».
C’était vrai : pendant toute la semaine, le brouillard ne nous a jamais laissé la prendre.', 'non', '2005-08-29 13:49:39');
INSERT INTO a_pour_mot_cle VALUES (220, 13);
INSERT INTO a_pour_mot_cle VALUES (220, 22);
INSERT INTO a_pour_mot_cle VALUES (220, 15);

INSERT INTO blague VALUES (221, 'Les facteurs de Toto', '— Toto, qu’est-ce qu’on obtient quand on multiplie deux facteurs ?
— Deux fois plus de courrier, maîtresse !', 'non', '2005-08-29 18:01:13');
INSERT INTO a_pour_mot_cle VALUES (221, 2);
INSERT INTO a_pour_mot_cle VALUES (221, 15);
INSERT INTO a_pour_mot_cle VALUES (221, 7);

INSERT INTO blague VALUES (222, 'Le bison de mamie', 'Un jour, mamie a tapé « bison » au lieu de « bisous » à la fin d’un texto. Depuis, elle termine tous ses messages par un bison.
Ses petits-enfants s’y sont habitués. Maintenant, ils lui répondent avec des troupeaux entiers.', 'non', '2005-08-30 21:26:04');
INSERT INTO a_pour_mot_cle VALUES (222, 5);
INSERT INTO a_pour_mot_cle VALUES (222, 8);
INSERT INTO a_pour_mot_cle VALUES (222, 1);

INSERT INTO blague VALUES (223, 'Une fille toute petite', 'Monsieur et Madame Lécule ont une fille. Comment s’appelle-t-elle ?
Maud. Maud Lécule.', 'non', '2005-09-02 21:28:35');
INSERT INTO a_pour_mot_cle VALUES (223, 10);
INSERT INTO a_pour_mot_cle VALUES (223, 18);
INSERT INTO a_pour_mot_cle VALUES (223, 15);

INSERT INTO blague VALUES (224, 'Le voisin du couloir', 'Depuis qu’il a quinze ans, mon fils vit enfermé dans sa chambre.
On se croise parfois dans le couloir, vers minuit, devant le frigo. On se fait un petit signe de tête poli.
Je crois qu’on est devenus voisins.', 'non', '2005-09-03 15:54:18');
INSERT INTO a_pour_mot_cle VALUES (224, 8);
INSERT INTO a_pour_mot_cle VALUES (224, 16);

INSERT INTO blague VALUES (225, 'Le chat, l’arbre et le pompier', '— Allô, la gendarmerie ? Mon chat est coincé en haut d’un arbre !
— Ce sont les pompiers qu’il faut appeler, madame.
— Je les ai appelés. Maintenant, c’est le pompier qui est coincé en haut de l’arbre.
— Et le chat ?
— Il est redescendu tout seul. Il fait sa toilette sur le camion rouge.', 'non', '2005-09-04 15:06:19');
INSERT INTO a_pour_mot_cle VALUES (225, 21);
INSERT INTO a_pour_mot_cle VALUES (225, 1);

INSERT INTO blague VALUES (226, 'Le fils des Guisement', 'Monsieur et Madame Guisement ont un fils qui ne garde jamais la même tête : un jour pirate, le lendemain mousquetaire, le surlendemain chevalier. Comment s’appelle-t-il ?
Dédé. Dédé Guisement.', 'non', '2005-09-04 16:20:15');
INSERT INTO a_pour_mot_cle VALUES (226, 10);
INSERT INTO a_pour_mot_cle VALUES (226, 20);

INSERT INTO blague VALUES (227, 'Le dindon de Noël', 'Pourquoi le dindon n’aime-t-il pas les blagues du repas de Noël ?
Parce qu’à la fin du dîner, c’est toujours lui, le dindon de la farce.', 'non', '2005-09-05 19:35:16');
INSERT INTO a_pour_mot_cle VALUES (227, 1);
INSERT INTO a_pour_mot_cle VALUES (227, 20);
INSERT INTO a_pour_mot_cle VALUES (227, 15);

INSERT INTO blague VALUES (228, 'Peut mieux faire', 'Papa lit le bulletin de Toto en fronçant les sourcils.
— « Peut mieux faire ». Qu’est-ce que tu as à dire, Toto ?
— Tu vois, papa, même la maîtresse pense que je suis capable de tout.', 'non', '2005-09-05 23:53:37');
INSERT INTO a_pour_mot_cle VALUES (228, 2);
INSERT INTO a_pour_mot_cle VALUES (228, 8);
INSERT INTO a_pour_mot_cle VALUES (228, 7);

INSERT INTO blague VALUES (229, 'La dernière question', 'Ma petite sœur pose des questions toute la journée. Hier soir, papa a fini par craquer :
— Bon, Zoé, c’est la dernière question de la journée, d’accord ?
— D’accord. Pourquoi ?', 'non', '2005-09-07 09:09:01');
INSERT INTO a_pour_mot_cle VALUES (229, 8);

INSERT INTO blague VALUES (230, 'Le barbecue du cousin végétarien', 'Mon cousin est végétarien. Au barbecue familial, il a mangé du pain, de la salade, des chips et les regards désolés de mon oncle, qui avait préparé quarante saucisses.', 'non', '2005-09-10 21:00:00');
INSERT INTO a_pour_mot_cle VALUES (230, 19);
INSERT INTO a_pour_mot_cle VALUES (230, 8);

INSERT INTO blague VALUES (231, 'Le frigo imperturbable', 'Pourquoi ne se fâche-t-on jamais avec un réfrigérateur ?
Parce que, quoi qu’on lui dise, il garde son sang-froid.', 'non', '2005-09-11 10:52:06');
INSERT INTO a_pour_mot_cle VALUES (231, 19);
INSERT INTO a_pour_mot_cle VALUES (231, 6);
INSERT INTO a_pour_mot_cle VALUES (231, 15);

INSERT INTO blague VALUES (232, 'Un plat de famille', '— Qu’est-ce qu’on mange ce soir ?
— Un plat de famille.
— C’est quoi, un plat de famille ?
— Un plat que toute la famille a déjà refusé au moins une fois cette semaine.', 'non', '2005-09-11 17:34:18');
INSERT INTO a_pour_mot_cle VALUES (232, 8);
INSERT INTO a_pour_mot_cle VALUES (232, 19);

INSERT INTO blague VALUES (233, 'Papi et le micro-ondes', 'Papi ne fait pas confiance au four à micro-ondes.
Pour réchauffer son café, il le met trois fois une minute, et il ouvre la porte entre chaque fois pour lui demander comment il se sent.', 'non', '2005-09-12 11:21:01');
INSERT INTO a_pour_mot_cle VALUES (233, 19);
INSERT INTO a_pour_mot_cle VALUES (233, 8);

INSERT INTO blague VALUES (234, 'Le dernier mot du dictionnaire', 'Pourquoi le dictionnaire gagne-t-il toutes les discussions ?
Parce qu’il a toujours le dernier mot.', 'non', '2005-09-13 19:11:12');
INSERT INTO a_pour_mot_cle VALUES (234, 6);
INSERT INTO a_pour_mot_cle VALUES (234, 15);
INSERT INTO a_pour_mot_cle VALUES (234, 7);

INSERT INTO blague VALUES (235, 'L’herbe trop haute', 'Mon voisin a appelé la gendarmerie parce que l’herbe de mon jardin était trop haute.
Deux gendarmes sont venus constater. Ils sont entrés dans la pelouse avec précaution et en sont ressortis une heure plus tard avec trois lapins, un ballon perdu depuis deux ans, un nain de jardin qu’on croyait disparu… et mon voisin, qui s’était égaré en venant vérifier.', 'non', '2005-09-14 07:04:48');
INSERT INTO a_pour_mot_cle VALUES (235, 21);
INSERT INTO a_pour_mot_cle VALUES (235, 16);
INSERT INTO a_pour_mot_cle VALUES (235, 22);

INSERT INTO blague VALUES (236, 'Le gâteau sans rien', 'Ma sœur voulait faire un gâteau plus léger : sans beurre, sans sucre, sans œufs, et même sans farine.
Elle a suivi sa recette à la lettre.
Nous avons obtenu un saladier vide, très propre, et absolument sans calories.', 'non', '2005-09-17 14:13:40');
INSERT INTO a_pour_mot_cle VALUES (236, 19);
INSERT INTO a_pour_mot_cle VALUES (236, 12);

INSERT INTO blague VALUES (237, 'Une fille attirante', 'Monsieur et Madame Nétique ont une fille. Comment s’appelle-t-elle ?
Maggie. Maggie Nétique.', 'non', '2005-09-18 18:25:58');
INSERT INTO a_pour_mot_cle VALUES (237, 10);
INSERT INTO a_pour_mot_cle VALUES (237, 18);
INSERT INTO a_pour_mot_cle VALUES (237, 15);

INSERT INTO blague VALUES (238, 'La crêpe de la Chandeleur', 'À la Chandeleur, papa a voulu faire sauter sa crêpe plus haut que tout le monde.
Il a réussi : elle est restée collée au plafond.
Papa dit que ce n’est pas un problème, on la mangera l’année prochaine, quand elle se décidera à redescendre.', 'non', '2005-09-18 23:33:37');
INSERT INTO a_pour_mot_cle VALUES (238, 19);
INSERT INTO a_pour_mot_cle VALUES (238, 20);
INSERT INTO a_pour_mot_cle VALUES (238, 8);

INSERT INTO blague VALUES (239, 'Les illuminations du voisin', 'Chaque année, mon voisin décore sa maison pour Noël avec des milliers d’ampoules qui clignotent.
Cette année, il en a mis tellement que trois avions ont essayé d’atterrir dans son jardin, et que le Père Noël est passé avec des lunettes de soleil.', 'non', '2005-09-20 11:07:29');
INSERT INTO a_pour_mot_cle VALUES (239, 16);
INSERT INTO a_pour_mot_cle VALUES (239, 20);

INSERT INTO blague VALUES (240, 'La liste avant le départ', '— Tu as fermé le gaz ?
— Oui.
— Coupé l’eau ?
— Oui.
— Fermé les volets ?
— Oui.
— Pris les billets, les valises, le chargeur ?
— Oui, oui et oui.
— Alors on peut partir !
— Oui, dès que tu auras mis tes chaussures.', 'non', '2005-09-20 13:00:28');
INSERT INTO a_pour_mot_cle VALUES (240, 13);
INSERT INTO a_pour_mot_cle VALUES (240, 8);

INSERT INTO blague VALUES (241, 'Le site de recettes bavard', 'Sur internet, j’ai cherché une recette de crêpes. Avant d’arriver aux ingrédients, j’ai lu l’enfance de l’auteur en Bretagne, son premier vélo, le mariage de sa cousine et la couleur de sa cuisine en 1987.
Quand j’ai enfin trouvé la recette, c’était l’heure du dîner. J’ai fait des pâtes.', 'non', '2015-05-06 12:41:09');
INSERT INTO a_pour_mot_cle VALUES (241, 5);
INSERT INTO a_pour_mot_cle VALUES (241, 19);

INSERT INTO blague VALUES (242, 'La cigale en tête des écoutes', 'La cigale a chanté tout l’été. Quand l’hiver arrive, la fourmi l’attend devant sa porte, les bras croisés, prête à lui faire la morale.
Mais la cigale n’a besoin de rien : sa chanson est passée à la radio toute la saison, et elle vient de s’offrir un chalet à la montagne.', 'non', '2005-09-22 18:28:39');
INSERT INTO a_pour_mot_cle VALUES (242, 1);
INSERT INTO a_pour_mot_cle VALUES (242, 14);

INSERT INTO blague VALUES (243, 'Le fossile daté à l’année près', 'Au musée, un visiteur demande au gardien :
— Quel âge a ce squelette de dinosaure ?
— Soixante-six millions d’années et quatre ans, monsieur.
— Quelle précision ! Comment le savez-vous ?
— Le jour de mon embauche, on m’a dit qu’il avait soixante-six millions d’années. Et je travaille ici depuis quatre ans.', 'non', '2005-09-27 18:33:11');
INSERT INTO a_pour_mot_cle VALUES (243, 18);
INSERT INTO a_pour_mot_cle VALUES (243, 4);

INSERT INTO blague VALUES (244, 'Les ampoules du jardinier', 'Après une journée entière à bêcher le potager, papa rentre en montrant ses mains pleines d’ampoules.
— Super ! s’écrie ma petite sœur. Ce soir, on n’aura pas besoin d’allumer la lumière dans le jardin.', 'non', '2005-09-28 12:15:30');
INSERT INTO a_pour_mot_cle VALUES (244, 15);
INSERT INTO a_pour_mot_cle VALUES (244, 22);
INSERT INTO a_pour_mot_cle VALUES (244, 8);

INSERT INTO blague VALUES (245, 'La hauteur de l’alpiniste', 'Quel est le comble pour un alpiniste ?
C’est d’arriver au sommet du mont Blanc et d’entendre quelqu’un dire qu’il n’est pas à la hauteur.', 'non', '2005-09-28 16:55:53');
INSERT INTO a_pour_mot_cle VALUES (245, 6);
INSERT INTO a_pour_mot_cle VALUES (245, 22);
INSERT INTO a_pour_mot_cle VALUES (245, 9);

INSERT INTO blague VALUES (246, 'Vous descendez à la prochaine ?', 'Dans le métro bondé, un monsieur tapote l’épaule de sa voisine.
— Pardon, madame, vous descendez à la prochaine ?
— Non.
— Dommage. Moi, si. Et vous êtes debout sur mon pied.', 'non', '2005-09-29 21:14:29');
INSERT INTO a_pour_mot_cle VALUES (246, 17);

INSERT INTO blague VALUES (247, 'Un fils qui soigne', 'Monsieur et Madame Dicament ont un fils. Comment s’appelle-t-il ?
Mehdi. Mehdi Dicament.', 'non', '2005-09-30 09:01:37');
INSERT INTO a_pour_mot_cle VALUES (247, 10);
INSERT INTO a_pour_mot_cle VALUES (247, 3);
INSERT INTO a_pour_mot_cle VALUES (247, 15);

INSERT INTO blague VALUES (248, 'Le voisin bricoleur', 'Mon voisin est très fier de lui : il a tout construit de ses propres mains, la maison, la terrasse, le toit.
D’ailleurs, les jours de pluie, il vient dormir chez nous.', 'non', '2005-09-30 12:02:34');
INSERT INTO a_pour_mot_cle VALUES (248, 16);

INSERT INTO blague VALUES (249, 'Un déguisement de compromis', 'Pour le carnaval, ma petite sœur n’arrivait pas à choisir : princesse, sirène, astronaute ou dragon ?
Maman a fini par proposer un compromis. Résultat : elle a défilé en dragon à queue de sirène, avec un casque d’astronaute et une couronne par-dessus.
Elle a gagné le prix de l’originalité. Quand le jury lui a demandé ce qu’elle représentait, elle a répondu fièrement :
— L’hésitation.', 'non', '2005-10-05 14:48:59');
INSERT INTO a_pour_mot_cle VALUES (249, 20);
INSERT INTO a_pour_mot_cle VALUES (249, 8);

INSERT INTO blague VALUES (250, 'La tente du voisin', 'Au camping, papa a mis deux heures à monter notre tente. Il a tordu trois piquets et perdu son chapeau.
Notre voisin est arrivé, a lancé un sac en l’air, et sa tente s’est ouverte toute seule.
Papa a haussé les épaules :
— Ce n’est pas du vrai camping, ça.', 'non', '2005-10-07 22:00:45');
INSERT INTO a_pour_mot_cle VALUES (250, 13);
INSERT INTO a_pour_mot_cle VALUES (250, 16);

INSERT INTO blague VALUES (251, 'Le livre sur les escargots', '— Ce livre de la bibliothèque a six mois de retard, Mathis !
— Je sais, madame, mais ce n’est pas ma faute.
— Ah non ? Et de qui est-ce la faute ?
— C’est un livre sur les escargots. Je l’ai lu à leur vitesse, pour bien me mettre dans l’ambiance.', 'non', '2005-10-09 14:13:31');
INSERT INTO a_pour_mot_cle VALUES (251, 7);
INSERT INTO a_pour_mot_cle VALUES (251, 1);

INSERT INTO blague VALUES (252, 'Il sait donc parler', 'Dans le cahier de liaison, la maîtresse écrit : « Votre enfant bavarde beaucoup trop en classe. »
Le lendemain, le papa répond : « Merci beaucoup de nous prévenir. À la maison, il ne dit jamais un mot : nous sommes ravis d’apprendre qu’il sait parler. »', 'non', '2005-10-12 15:24:48');
INSERT INTO a_pour_mot_cle VALUES (252, 7);
INSERT INTO a_pour_mot_cle VALUES (252, 8);

INSERT INTO blague VALUES (253, 'Le coiffeur méticuleux', '— Ton coiffeur met deux heures pour une simple coupe ?
— Oui, il est très méticuleux : il coupe les cheveux en quatre.
— Et alors, c’est réussi ?
— Pas vraiment. Je suis ressorti avec quatre fois plus de cheveux qu’en entrant.', 'non', '2005-10-13 13:01:49');
INSERT INTO a_pour_mot_cle VALUES (253, 15);
INSERT INTO a_pour_mot_cle VALUES (253, 4);

INSERT INTO blague VALUES (254, 'Des devoirs avec du soleil', '— Madame, vous allez nous donner des devoirs pour les vacances ?
— Oui, un petit cahier.
— Alors ce ne sont plus des vacances, ce sont des devoirs avec du soleil.', 'non', '2005-10-14 08:00:08');
INSERT INTO a_pour_mot_cle VALUES (254, 7);
INSERT INTO a_pour_mot_cle VALUES (254, 13);

INSERT INTO blague VALUES (255, 'L’ordinateur en arrêt maladie', 'Mon ordinateur a attrapé un virus. Je l’ai emmené chez le médecin, qui lui a prescrit une semaine de repos et l’interdiction formelle de sortir sur internet.', 'non', '2005-10-14 08:20:07');
INSERT INTO a_pour_mot_cle VALUES (255, 5);
INSERT INTO a_pour_mot_cle VALUES (255, 3);

INSERT INTO blague VALUES (256, 'Le chat et le rayon de soleil', 'Mon chat passe ses après-midi à suivre le rayon de soleil qui traverse le salon, d’un coussin à l’autre.
Vers cinq heures, le rayon disparaît derrière l’immeuble d’en face. Le chat se tourne alors vers moi, l’air accusateur, comme si c’était moi qui l’avais éteint.', 'non', '2005-10-19 07:58:43');
INSERT INTO a_pour_mot_cle VALUES (256, 1);
INSERT INTO a_pour_mot_cle VALUES (256, 12);

INSERT INTO blague VALUES (257, 'La chenille se change', 'Une chenille grimpe sur une branche, s’enferme dans sa chrysalide et lance à ses amies :
— Ne m’attendez pas pour le goûter, je vais me changer.', 'non', '2005-10-20 18:26:48');
INSERT INTO a_pour_mot_cle VALUES (257, 1);
INSERT INTO a_pour_mot_cle VALUES (257, 22);

INSERT INTO blague VALUES (258, 'Lunettes de soleil la nuit', '— Pourquoi portes-tu des lunettes de soleil en pleine nuit ?
— Pour que la lune ne me reconnaisse pas.
— Et pourquoi ne doit-elle pas te reconnaître ?
— Hier soir, je lui ai promis d’aller me coucher tôt.', 'non', '2005-10-22 17:47:17');
INSERT INTO a_pour_mot_cle VALUES (258, 12);

INSERT INTO blague VALUES (259, 'Les plantes en vacances', '— Merci, madame Picot, d’avoir arrosé mes plantes pendant mes vacances !
— Avec plaisir. Par contre, je suis désolée pour les trois pots du salon : je les ai arrosés matin et soir, et ils n’ont pas poussé d’un centimètre.
— Ce n’est rien, ils sont en plastique.', 'non', '2005-10-22 20:47:28');
INSERT INTO a_pour_mot_cle VALUES (259, 16);
INSERT INTO a_pour_mot_cle VALUES (259, 13);
INSERT INTO a_pour_mot_cle VALUES (259, 22);

INSERT INTO blague VALUES (260, 'Le dernier pour cent', 'Quelle est la partie la plus longue de l’éternité ?
Le dernier pour cent d’un téléchargement.', 'non', '2005-10-22 21:37:38');
INSERT INTO a_pour_mot_cle VALUES (260, 5);
INSERT INTO a_pour_mot_cle VALUES (260, 6);

INSERT INTO blague VALUES (261, 'Pourquoi des patients', 'Pourquoi appelle-t-on les malades des « patients » ?
Parce qu’avant de voir le médecin, ils passent deux heures dans la salle d’attente.', 'non', '2005-10-24 15:22:30');
INSERT INTO a_pour_mot_cle VALUES (261, 3);
INSERT INTO a_pour_mot_cle VALUES (261, 6);
INSERT INTO a_pour_mot_cle VALUES (261, 15);

INSERT INTO blague VALUES (262, 'La feuille qui tombe bien', 'Fin octobre, une feuille se détache de sa branche.
— Tu tombes mal, soupire le vieux chêne. Je commençais à m’habituer à toi.
— Au contraire, je tombe très bien, répond la feuille en virevoltant. C’est la saison.', 'non', '2005-10-28 23:19:13');
INSERT INTO a_pour_mot_cle VALUES (262, 22);
INSERT INTO a_pour_mot_cle VALUES (262, 15);

INSERT INTO blague VALUES (263, 'Le loup et la trompette', 'Pourquoi le grand méchant loup prend-il des cours de trompette ?
Pour travailler son souffle avant d’aller rendre visite au troisième petit cochon.', 'non', '2005-10-29 20:37:05');
INSERT INTO a_pour_mot_cle VALUES (263, 1);
INSERT INTO a_pour_mot_cle VALUES (263, 6);
INSERT INTO a_pour_mot_cle VALUES (263, 14);

INSERT INTO blague VALUES (264, 'Un rangement très personnel', '— Ta chambre n’est pas rangée !
— Si, maman, elle est rangée avec mon système à moi.
— Quel système ?
— Tout est par terre. Comme ça, je sais toujours où sont mes affaires : en bas.', 'non', '2005-10-29 21:22:04');
INSERT INTO a_pour_mot_cle VALUES (264, 8);

INSERT INTO blague VALUES (265, 'Les combles du voisinage', 'Quel est le comble pour un pianiste ?
C’est de ne jamais réussir à se mettre d’accord avec son voisin.
Quel est le comble pour un boucher ?
C’est de se faire tailler une bavette par sa voisine tous les matins sur le palier.
Quel est le comble pour un fabricant de conserves ?
C’est de se faire mettre en boîte par tous les voisins de sa rue.', 'non', '2005-10-30 13:19:28');
INSERT INTO a_pour_mot_cle VALUES (265, 16);
INSERT INTO a_pour_mot_cle VALUES (265, 6);
INSERT INTO a_pour_mot_cle VALUES (265, 15);

INSERT INTO blague VALUES (266, 'Le fromage et le rap', 'Pourquoi le gruyère adore-t-il le rap ?
Parce qu’à la fin de chaque morceau, il est complètement râpé.', 'non', '2005-11-01 16:17:41');
INSERT INTO a_pour_mot_cle VALUES (266, 14);
INSERT INTO a_pour_mot_cle VALUES (266, 15);
INSERT INTO a_pour_mot_cle VALUES (266, 19);

INSERT INTO blague VALUES (267, 'Le déguisement de Toto', 'Pour le carnaval de l’école, tous les enfants arrivent déguisés : des pirates, des fées, des dinosaures. Toto, lui, arrive en pull et en jean, bien coiffé, son cartable sur le dos.
— Eh bien, Toto, tu n’as pas de déguisement ?
— Si, maîtresse. Je suis déguisé en élève sage.', 'non', '2005-11-01 16:27:10');
INSERT INTO a_pour_mot_cle VALUES (267, 20);
INSERT INTO a_pour_mot_cle VALUES (267, 2);
INSERT INTO a_pour_mot_cle VALUES (267, 7);

INSERT INTO blague VALUES (268, 'Le diagnostic de la soprano', '— Docteur, j’ai une petite douleur dans la gorge. Dites-moi la vérité : c’est grave ?
— Pas du tout, madame. C’est même très aigu : vous êtes soprano.', 'non', '2005-11-02 23:32:07');
INSERT INTO a_pour_mot_cle VALUES (268, 3);
INSERT INTO a_pour_mot_cle VALUES (268, 14);
INSERT INTO a_pour_mot_cle VALUES (268, 15);

INSERT INTO blague VALUES (269, 'Le boulanger dans le pétrin', 'Quel est le comble pour un boulanger ?
C’est d’avoir beaucoup de pain sur la planche et de se retrouver quand même dans le pétrin.', 'non', '2005-11-04 09:35:49');
INSERT INTO a_pour_mot_cle VALUES (269, 19);
INSERT INTO a_pour_mot_cle VALUES (269, 4);
INSERT INTO a_pour_mot_cle VALUES (269, 15);

INSERT INTO blague VALUES (270, 'Le mime et le gendarme', 'Un gendarme arrête un mime qui fait son numéro au beau milieu du carrefour.
— Monsieur, vous bloquez la circulation. Vous avez quelque chose à dire pour votre défense ?
Le mime ouvre la bouche, la referme, cherche à tâtons une porte invisible, l’ouvre et s’en va sur la pointe des pieds.
Le gendarme, impressionné, a refermé la porte derrière lui.', 'non', '2005-11-04 13:16:39');
INSERT INTO a_pour_mot_cle VALUES (270, 21);
INSERT INTO a_pour_mot_cle VALUES (270, 12);

INSERT INTO blague VALUES (271, 'Les courses du programmeur', 'Madame Perrin envoie son mari, qui est programmeur, faire une course :
— Achète une baguette. Et s’il y a des œufs, prends-en six.
Il revient avec six baguettes.
— Mais enfin, pourquoi six baguettes ?
— Il y avait des œufs.', 'non', '2005-11-12 11:40:19');
INSERT INTO a_pour_mot_cle VALUES (271, 5);
INSERT INTO a_pour_mot_cle VALUES (271, 19);

INSERT INTO blague VALUES (272, 'Le casque du batteur', 'Mon voisin du dessus apprend la batterie. Pour être gentil, je lui ai offert un casque antibruit.
Il le met pour jouer. Depuis, il tape deux fois plus fort : il ne s’entend plus.', 'non', '2005-11-13 09:52:18');
INSERT INTO a_pour_mot_cle VALUES (272, 14);
INSERT INTO a_pour_mot_cle VALUES (272, 16);

INSERT INTO blague VALUES (273, 'Minuit moins une', 'Mon petit cousin voulait absolument veiller jusqu’à minuit pour le Nouvel An. À onze heures cinquante-neuf, il dormait à poings fermés sur le canapé.
À minuit deux, il s’est réveillé en sursaut.
— C’est l’heure ? C’est l’heure ?
— Tu l’as ratée de deux minutes, mon grand.
— Bon. On peut la refaire ?', 'non', '2005-11-15 08:40:13');
INSERT INTO a_pour_mot_cle VALUES (273, 20);
INSERT INTO a_pour_mot_cle VALUES (273, 8);

INSERT INTO blague VALUES (274, 'Le beurre amoureux', 'Que dit le beurre à la tartine toute chaude ?
« Arrête, tu me fais fondre ! »', 'non', '2005-11-17 17:10:08');
INSERT INTO a_pour_mot_cle VALUES (274, 19);
INSERT INTO a_pour_mot_cle VALUES (274, 15);

INSERT INTO blague VALUES (275, 'Le plat du jour et ses ancêtres', '— Qu’est-ce qu’il y a aujourd’hui dans le plat du jour ?
— Ce qui restait dans le plat d’hier, monsieur.
— Et dans le plat d’hier ?
— Ce qui restait dans celui d’avant-hier. C’est une recette de famille.', 'non', '2005-11-21 13:30:05');
INSERT INTO a_pour_mot_cle VALUES (275, 11);
INSERT INTO a_pour_mot_cle VALUES (275, 19);

INSERT INTO blague VALUES (276, 'Un plus un en binaire', '— Toto, combien font un plus un ?
— En binaire ou en vrai, maîtresse ?
— En vrai.
— Alors deux. Dommage : en binaire, ça faisait dix, et dix, c’était une bien meilleure note.', 'non', '2005-11-21 18:19:15');
INSERT INTO a_pour_mot_cle VALUES (276, 5);
INSERT INTO a_pour_mot_cle VALUES (276, 2);
INSERT INTO a_pour_mot_cle VALUES (276, 18);

INSERT INTO blague VALUES (277, 'Toto commence par le dessert', 'Toto déjeune au restaurant avec ses parents. Le serveur arrive :
— Vous avez choisi ?
— Oui, répond Toto. Je vais commencer par le dessert.
— Toto ! dit sa mère. On commence toujours par l’entrée.
— Je sais, maman. Mais si je n’ai plus faim à la fin, je préfère que ce soit les carottes que je rate.', 'non', '2005-11-21 19:31:17');
INSERT INTO a_pour_mot_cle VALUES (277, 11);
INSERT INTO a_pour_mot_cle VALUES (277, 2);

INSERT INTO blague VALUES (278, 'Fatigué par les réunions', '— Docteur, je suis fatigué tout le temps.
— Vous dormez combien d’heures par nuit ?
— Huit heures la nuit. Plus deux heures de réunion le matin et une heure l’après-midi.', 'non', '2005-11-22 22:36:22');
INSERT INTO a_pour_mot_cle VALUES (278, 3);
INSERT INTO a_pour_mot_cle VALUES (278, 4);

INSERT INTO blague VALUES (279, 'Papa et le coin de la rue', 'Papa a décidé de courir tous les matins pour être en forme.
Le premier jour, il a couru jusqu’au coin de la rue.
Le deuxième jour, il a marché jusqu’au coin de la rue.
Le troisième jour, il a regardé le coin de la rue par la fenêtre, en pyjama, une tasse à la main.', 'non', '2005-11-28 16:16:30');
INSERT INTO a_pour_mot_cle VALUES (279, 9);
INSERT INTO a_pour_mot_cle VALUES (279, 8);

INSERT INTO blague VALUES (280, 'Les vacances du grand frère', 'Toto a demandé à son grand frère d’écrire sa rédaction : « Raconte tes vacances ».
Le grand frère a rendu trois pages sur ses vacances à lui : deux semaines de camping avec ses copains, sans petit frère pour le déranger.', 'non', '2005-12-01 20:07:45');
INSERT INTO a_pour_mot_cle VALUES (280, 2);
INSERT INTO a_pour_mot_cle VALUES (280, 7);
INSERT INTO a_pour_mot_cle VALUES (280, 8);

INSERT INTO blague VALUES (281, 'Le saule pleureur chez le psychologue', 'Un saule pleureur prend rendez-vous chez un psychologue. Allongé sur le divan, il parle de ses racines, de ses branches qui tombent, de la pluie qui ne s’arrête jamais.
Au bout d’une heure, c’est le psychologue qui demande un mouchoir.', 'non', '2005-12-03 20:24:07');
INSERT INTO a_pour_mot_cle VALUES (281, 22);
INSERT INTO a_pour_mot_cle VALUES (281, 3);

INSERT INTO blague VALUES (282, 'Le ventilateur qui a chaud', 'Cet été, il a fait tellement chaud que mon ventilateur a réclamé un ventilateur, et que le thermomètre est allé se mettre à l’ombre.', 'non', '2005-12-07 08:47:26');
INSERT INTO a_pour_mot_cle VALUES (282, 22);
INSERT INTO a_pour_mot_cle VALUES (282, 12);

INSERT INTO blague VALUES (283, 'Où vous voyez-vous dans cinq ans', '— Où vous voyez-vous dans cinq ans ?
— Dans mon miroir, comme tous les matins.
— Je voulais dire : sur le plan professionnel.
— Ah. Alors avec une cravate.', 'non', '2005-12-07 17:47:02');
INSERT INTO a_pour_mot_cle VALUES (283, 4);

INSERT INTO blague VALUES (284, 'La poule aux œufs carrés', 'La poule de ma tante pond des œufs carrés. Tout le village est venu les voir, même le photographe du journal. Ma tante explique fièrement que c’est très pratique : au moins, ils ne roulent plus quand on les pose sur la table.', 'non', '2005-12-07 21:17:24');
INSERT INTO a_pour_mot_cle VALUES (284, 12);
INSERT INTO a_pour_mot_cle VALUES (284, 1);

INSERT INTO blague VALUES (285, 'La course de l’éclair et du tonnerre', 'L’éclair et le tonnerre font la course. L’éclair arrive au bout de la vallée bien avant l’autre et l’attend en bâillant.
Le tonnerre finit par arriver, à bout de souffle :
— Tu as peut-être gagné, mais moi, au moins, tout le monde m’a entendu arriver.', 'non', '2005-12-09 09:13:17');
INSERT INTO a_pour_mot_cle VALUES (285, 22);
INSERT INTO a_pour_mot_cle VALUES (285, 18);
INSERT INTO a_pour_mot_cle VALUES (285, 9);

INSERT INTO blague VALUES (286, 'Le printemps de papa', 'Le 21 mars, papa range son écharpe et ses gants et annonce : « C’est le printemps ! »
Le 22, il neige.
Papa maintient que le calendrier a raison, et que c’est la neige qui est en retard.', 'non', '2005-12-13 09:13:24');
INSERT INTO a_pour_mot_cle VALUES (286, 22);
INSERT INTO a_pour_mot_cle VALUES (286, 8);

INSERT INTO blague VALUES (287, 'La télévision des poissons rouges', 'Dans leur bocal, une maman poisson rouge rassure son petit :
— Tu vois le gros chat qui nous regarde derrière la vitre ? N’aie pas peur. C’est notre télévision.', 'non', '2005-12-13 16:19:25');
INSERT INTO a_pour_mot_cle VALUES (287, 1);
INSERT INTO a_pour_mot_cle VALUES (287, 12);

INSERT INTO blague VALUES (288, 'Les nuages et le pique-nique', 'Deux nuages se croisent au-dessus d’un parc.
— Tu as l’air tout gris, aujourd’hui.
— Oui, j’ai un gros chagrin, je crois que je vais pleurer.
— Attends au moins un peu, il y a une famille qui pique-nique juste en dessous.
— Justement : ce matin, ils ont dit qu’il ferait beau sans un nuage. Ça m’a vexé.', 'non', '2005-12-14 22:18:56');
INSERT INTO a_pour_mot_cle VALUES (288, 22);
INSERT INTO a_pour_mot_cle VALUES (288, 12);

INSERT INTO blague VALUES (289, 'La fille qui fait des scènes', 'Monsieur et Madame Tralle ont une fille qui pousse de grands soupirs, lève les bras au ciel et s’écroule sur le canapé dès qu’on lui demande de mettre la table. Comment s’appelle-t-elle ?
Théa. Théa Tralle.', 'non', '2005-12-15 09:11:31');
INSERT INTO a_pour_mot_cle VALUES (289, 10);
INSERT INTO a_pour_mot_cle VALUES (289, 8);

INSERT INTO blague VALUES (290, 'L’avion de papier de Toto', 'Toto a plié sa copie de mathématiques en forme d’avion.
— Range ça, Toto. Avec une note pareille, ton avion n’ira pas loin.
Toto le lance quand même : l’avion fait trois tours de la classe et atterrit pile dans la corbeille.
— Vous voyez, madame, il sait exactement où il doit aller.', 'non', '2005-12-15 23:31:02');
INSERT INTO a_pour_mot_cle VALUES (290, 17);
INSERT INTO a_pour_mot_cle VALUES (290, 2);
INSERT INTO a_pour_mot_cle VALUES (290, 7);

INSERT INTO blague VALUES (291, 'La puce à l’oreille du chien', 'Dans la salle d’attente du vétérinaire, un chien se gratte furieusement l’oreille.
— Depuis quand est-ce que ça vous démange ? demande le vétérinaire.
— Depuis que le chien des voisins m’a mis la puce à l’oreille.', 'non', '2005-12-17 22:22:23');
INSERT INTO a_pour_mot_cle VALUES (291, 1);
INSERT INTO a_pour_mot_cle VALUES (291, 15);
INSERT INTO a_pour_mot_cle VALUES (291, 16);

INSERT INTO blague VALUES (292, 'La salade prudente', 'Pourquoi la salade refuse-t-elle de se mêler aux discussions animées ?
Parce qu’elle sait très bien comment ça finit : tout tourne au vinaigre.', 'non', '2005-12-18 10:56:11');
INSERT INTO a_pour_mot_cle VALUES (292, 19);
INSERT INTO a_pour_mot_cle VALUES (292, 15);

INSERT INTO blague VALUES (293, 'Les os du chien', '— Combien d’os y a-t-il dans le corps humain ?
— Deux cent six, madame.
— Bravo ! Et dans le corps d’un chien ?
— Aucun, madame. Le nôtre les enterre tous au fond du jardin.', 'non', '2005-12-19 17:15:30');
INSERT INTO a_pour_mot_cle VALUES (293, 7);
INSERT INTO a_pour_mot_cle VALUES (293, 1);
INSERT INTO a_pour_mot_cle VALUES (293, 18);

INSERT INTO blague VALUES (294, 'Le caméléon et la photo de classe', 'Pourquoi la maman du caméléon n’achète-t-elle jamais la photo de classe ?
Parce qu’elle n’a jamais réussi à le retrouver dessus.', 'non', '2005-12-20 21:41:10');
INSERT INTO a_pour_mot_cle VALUES (294, 1);
INSERT INTO a_pour_mot_cle VALUES (294, 7);
INSERT INTO a_pour_mot_cle VALUES (294, 6);

INSERT INTO blague VALUES (295, 'Le trèfle à quatre feuilles de papi', 'Mon grand-père a cherché un trèfle à quatre feuilles pendant quarante ans.
Le jour où il en a enfin trouvé un, au milieu du pré, il s’est retourné pour crier la nouvelle à mamie.
Quand il a de nouveau regardé par terre, la vache était en train de le mâcher.', 'non', '2005-12-21 09:11:58');
INSERT INTO a_pour_mot_cle VALUES (295, 22);
INSERT INTO a_pour_mot_cle VALUES (295, 8);
INSERT INTO a_pour_mot_cle VALUES (295, 1);

INSERT INTO blague VALUES (296, 'La réunion des saisons', 'Les quatre saisons se réunissent pour savoir laquelle est la plus aimée.
— Moi, j’ai Noël et la neige, dit l’hiver.
— Moi, les fleurs et les oiseaux, dit le printemps.
— Moi, les grandes vacances, dit l’été.
Tout le monde se tourne vers l’automne, qui rougit jusqu’au bout des feuilles :
— Moi… j’ai la rentrée des classes.', 'non', '2005-12-21 11:59:49');
INSERT INTO a_pour_mot_cle VALUES (296, 22);
INSERT INTO a_pour_mot_cle VALUES (296, 7);

INSERT INTO blague VALUES (297, 'Un nom pas très propre', '— Toto, donne-moi un exemple de nom propre.
— Toto, maîtresse !
— Très bien. Et un nom commun ?
— Toto aussi.
— Comment ça ?
— Après la récré, je ne suis plus propre du tout.', 'non', '2005-12-21 13:26:20');
INSERT INTO a_pour_mot_cle VALUES (297, 2);
INSERT INTO a_pour_mot_cle VALUES (297, 7);
INSERT INTO a_pour_mot_cle VALUES (297, 15);

INSERT INTO blague VALUES (298, 'Papa a redoublé', '— Papa, tu as quel âge ?
— Trente-neuf ans.
— Et l’année dernière, tu avais quel âge ?
— Trente-neuf ans aussi.
— Tu as redoublé ?', 'non', '2005-12-23 17:46:48');
INSERT INTO a_pour_mot_cle VALUES (298, 8);

INSERT INTO blague VALUES (299, 'Mon ordinateur très poli', 'Mon ordinateur est d’une politesse incroyable. Chaque fois que je lui demande quelque chose, il me répond : « Veuillez patienter. » Et il ne me dit jamais combien de temps.', 'non', '2005-12-24 11:37:39');
INSERT INTO a_pour_mot_cle VALUES (299, 5);

INSERT INTO blague VALUES (300, 'La relativité selon Toto', '— Toto, peux-tu me donner un exemple de la relativité du temps ?
— Oui, maîtresse : cinq minutes de récréation passent beaucoup plus vite que cinq minutes de dictée.', 'non', '2005-12-24 19:09:55');
INSERT INTO a_pour_mot_cle VALUES (300, 18);
INSERT INTO a_pour_mot_cle VALUES (300, 2);
INSERT INTO a_pour_mot_cle VALUES (300, 7);

INSERT INTO blague VALUES (301, 'Les feux d’artifice joyeux', 'Pourquoi les feux d’artifice du Nouvel An sont-ils toujours de bonne humeur ?
Parce qu’ils finissent chaque soirée en éclatant de joie.', 'non', '2005-12-25 17:53:42');
INSERT INTO a_pour_mot_cle VALUES (301, 6);
INSERT INTO a_pour_mot_cle VALUES (301, 20);
INSERT INTO a_pour_mot_cle VALUES (301, 15);

INSERT INTO blague VALUES (302, 'Un seul carré de chocolat', 'Maman dit qu’elle ne mange qu’un seul carré de chocolat par jour.
C’est vrai, je l’ai vue faire.
Mais elle ne le détache jamais de la tablette.', 'non', '2005-12-27 11:40:01');
INSERT INTO a_pour_mot_cle VALUES (302, 19);
INSERT INTO a_pour_mot_cle VALUES (302, 8);

INSERT INTO blague VALUES (303, 'L’étoile filante pressée', 'Toto a vu une étoile filante et a fait un vœu : ne plus jamais avoir de contrôle de maths.
Le lendemain, contrôle surprise.
Toto en a conclu que les étoiles filantes vont beaucoup trop vite pour écouter les vœux jusqu’au bout.', 'non', '2005-12-27 12:40:36');
INSERT INTO a_pour_mot_cle VALUES (303, 18);
INSERT INTO a_pour_mot_cle VALUES (303, 2);
INSERT INTO a_pour_mot_cle VALUES (303, 22);

INSERT INTO blague VALUES (304, 'Le voisin et le réveil', 'Quelle est la différence entre un réveil et un voisin qui bricole le dimanche matin ?
Le réveil, on peut l’éteindre.', 'non', '2005-12-27 13:39:51');
INSERT INTO a_pour_mot_cle VALUES (304, 6);
INSERT INTO a_pour_mot_cle VALUES (304, 16);

INSERT INTO blague VALUES (305, 'Le coq de papi', 'En vacances à la ferme, Toto est réveillé à cinq heures du matin.
— Papi, pourquoi ton coq chante si tôt ?
— Pour réveiller toute la ferme, mon grand.
— Tu ne pourrais pas lui montrer où est le bouton pour sonner dix minutes plus tard ?', 'non', '2005-12-27 21:50:15');
INSERT INTO a_pour_mot_cle VALUES (305, 2);
INSERT INTO a_pour_mot_cle VALUES (305, 8);
INSERT INTO a_pour_mot_cle VALUES (305, 1);

INSERT INTO blague VALUES (306, 'Les inventions de papa', 'Papa adore inventer des recettes. Lundi, pâtes à la confiture de fraises. Mardi, omelette au chocolat. Mercredi, soupe de banane au poivre.
Maman dit qu’il est en avance sur son temps.
Le chien ne dit rien, mais depuis jeudi, il mange chez les voisins.', 'non', '2005-12-29 19:21:59');
INSERT INTO a_pour_mot_cle VALUES (306, 19);
INSERT INTO a_pour_mot_cle VALUES (306, 8);
INSERT INTO a_pour_mot_cle VALUES (306, 1);

INSERT INTO blague VALUES (307, 'L’addition interminable', 'Le serveur dépose l’addition sur la table. Le client la regarde longuement, puis la retourne.
— Vous êtes sûr que c’est bien la mienne ?
— Oui, monsieur.
— C’est curieux, on dirait le numéro de téléphone de ma tante.', 'non', '2006-01-01 21:12:10');
INSERT INTO a_pour_mot_cle VALUES (307, 11);

INSERT INTO blague VALUES (308, 'La pluie sur le trottoir', '— Maman, pourquoi il pleut ?
— Pour que les plantes puissent boire et pousser.
Toto regarde longuement par la fenêtre.
— Alors pourquoi il pleut aussi sur le trottoir ? On y a rien planté.', 'non', '2006-01-02 08:26:07');
INSERT INTO a_pour_mot_cle VALUES (308, 2);
INSERT INTO a_pour_mot_cle VALUES (308, 8);
INSERT INTO a_pour_mot_cle VALUES (308, 22);

INSERT INTO blague VALUES (309, 'Le collègue frigo', 'Depuis que j’écris mon roman à la maison, mon collègue le plus proche est le frigo. On se voit toutes les vingt minutes, on ne se dit jamais rien, et pourtant, à chaque fois, il arrive à me remonter le moral.', 'non', '2006-01-02 09:14:19');
INSERT INTO a_pour_mot_cle VALUES (309, 4);
INSERT INTO a_pour_mot_cle VALUES (309, 19);

INSERT INTO blague VALUES (310, 'Le fils des Ice', 'Monsieur et Madame Ice ont un fils qui porte un uniforme bleu et règle la circulation en ville. Comment s’appelle-t-il ?
Paul. Paul Ice.', 'non', '2006-01-02 14:25:48');
INSERT INTO a_pour_mot_cle VALUES (310, 10);
INSERT INTO a_pour_mot_cle VALUES (310, 21);

INSERT INTO blague VALUES (311, 'Le poussin déçu', 'Un poussin casse sa coquille et sort la tête pour la première fois. Il regarde le poulailler, la boue, la pluie qui tombe, le coq qui braille, et demande poliment :
— Excusez-moi… Est-ce que je peux retourner dans l’œuf ?', 'non', '2006-01-03 23:16:09');
INSERT INTO a_pour_mot_cle VALUES (311, 1);
INSERT INTO a_pour_mot_cle VALUES (311, 12);

INSERT INTO blague VALUES (312, 'Un silence inquiétant', 'Madame Leroux se présente à la gendarmerie, très inquiète.
— Mon voisin a disparu !
— Depuis quand, madame ?
— Depuis mardi. Je n’entends plus sa télévision, ni son aspirateur, ni sa toux, ni ses pantoufles, ni son réveil à six heures quarante.
Le gendarme passe quelques coups de fil.
— Rassurez-vous, madame. Votre voisin est simplement parti en vacances.
— En vacances ? Sans me prévenir ? Je veux porter plainte !', 'non', '2006-01-04 10:46:55');
INSERT INTO a_pour_mot_cle VALUES (312, 21);
INSERT INTO a_pour_mot_cle VALUES (312, 16);

INSERT INTO blague VALUES (313, 'La coccinelle et ses points', 'Une petite coccinelle rentre de l’école en sautillant.
— Maman, maman ! J’ai eu sept points !
— Bravo, ma chérie ! Sept sur combien ?
— Sur le dos.', 'non', '2006-01-07 18:38:38');
INSERT INTO a_pour_mot_cle VALUES (313, 1);
INSERT INTO a_pour_mot_cle VALUES (313, 7);

INSERT INTO blague VALUES (314, 'La maîtresse à skis', '— Maman, il a neigé toute la nuit ! Il n’y a pas école, alors ?
— Bien sûr que si.
— Mais il y a au moins dix centimètres de neige !
— Ta maîtresse m’a téléphoné. Elle a sorti ses skis.', 'non', '2006-01-08 22:19:17');
INSERT INTO a_pour_mot_cle VALUES (314, 22);
INSERT INTO a_pour_mot_cle VALUES (314, 7);
INSERT INTO a_pour_mot_cle VALUES (314, 8);

INSERT INTO blague VALUES (315, 'Le guide qui connaît le sentier', 'Au départ de la randonnée, le guide de montagne rassure le groupe :
— Ne vous inquiétez pas, je connais ce sentier comme ma poche.
Sa fille, qui fait partie du groupe, lève la main :
— Je précise qu’il perd ses clés trois fois par semaine.', 'non', '2006-01-09 16:59:23');
INSERT INTO a_pour_mot_cle VALUES (315, 22);
INSERT INTO a_pour_mot_cle VALUES (315, 13);

INSERT INTO blague VALUES (316, 'L’atome qui reste positif', 'Deux atomes se croisent dans la rue.
— Tu en fais une tête ! Qu’est-ce qui t’arrive ?
— J’ai perdu un électron.
— Tu en es sûr ?
— Certain. Mais je reste positif.', 'non', '2006-01-10 15:49:18');
INSERT INTO a_pour_mot_cle VALUES (316, 18);
INSERT INTO a_pour_mot_cle VALUES (316, 15);

INSERT INTO blague VALUES (317, 'La lettre de colonie', '« Chers parents,
Tout va très bien à la colonie. Il n’a plu que quatre jours sur cinq.
Le moniteur a retrouvé mon sac très vite : il n’a mis que trois jours.
La nourriture est délicieuse, sauf le midi et le soir.
Je vous embrasse. Toto.
P.-S. Vous pouvez venir me chercher quand vous voulez. Même aujourd’hui, si ça vous arrange. »', 'non', '2006-01-12 10:01:34');
INSERT INTO a_pour_mot_cle VALUES (317, 13);
INSERT INTO a_pour_mot_cle VALUES (317, 2);
INSERT INTO a_pour_mot_cle VALUES (317, 8);

INSERT INTO blague VALUES (318, 'Le chien choriste', 'Ma voisine apprend le violon depuis trois ans.
Au début, mon chien hurlait à la mort dès qu’elle commençait à jouer.
Maintenant, il fait la deuxième voix. Et franchement, c’est lui qui chante le plus juste.', 'non', '2006-01-12 10:54:06');
INSERT INTO a_pour_mot_cle VALUES (318, 16);
INSERT INTO a_pour_mot_cle VALUES (318, 14);
INSERT INTO a_pour_mot_cle VALUES (318, 1);

INSERT INTO blague VALUES (319, 'L’instrument du boulanger', 'Quel est l’instrument de musique préféré du boulanger ?
La flûte, bien sûr. Il en vend trente avant huit heures du matin.', 'non', '2006-01-12 13:20:11');
INSERT INTO a_pour_mot_cle VALUES (319, 14);
INSERT INTO a_pour_mot_cle VALUES (319, 15);
INSERT INTO a_pour_mot_cle VALUES (319, 19);

INSERT INTO blague VALUES (320, 'Les noces d’or', 'Pour leurs noces d’or, papi et mamie ont voulu refaire exactement la photo de leur mariage : même mairie, même escalier, même pose, même sourire.
Tout était pareil. Sauf qu’il y a cinquante ans, ils avaient monté les marches en courant, et que cette fois, il a fallu une pause à mi-hauteur avec un thermos de tisane.', 'non', '2006-01-13 15:40:31');
INSERT INTO a_pour_mot_cle VALUES (320, 20);
INSERT INTO a_pour_mot_cle VALUES (320, 8);

INSERT INTO blague VALUES (321, 'Le quatrième enfant', 'Chez nous, il y a trois enfants, et un quatrième qu’on ne voit jamais. Il s’appelle « Pas moi ».
C’est lui qui laisse la lumière allumée, qui finit le chocolat, qui cache les chaussettes sales sous le canapé et qui oublie de nourrir le poisson.
Maman aimerait beaucoup le rencontrer.', 'non', '2006-01-14 18:06:31');
INSERT INTO a_pour_mot_cle VALUES (321, 8);
INSERT INTO a_pour_mot_cle VALUES (321, 12);

INSERT INTO blague VALUES (322, 'Le tronc commun', 'Quelle est la matière préférée des arbres au lycée ?
Le tronc commun.', 'non', '2006-01-15 07:44:36');
INSERT INTO a_pour_mot_cle VALUES (322, 6);
INSERT INTO a_pour_mot_cle VALUES (322, 22);
INSERT INTO a_pour_mot_cle VALUES (322, 7);

INSERT INTO blague VALUES (323, 'Le navigateur à bord', 'Pourquoi l’ordinateur ne se perd-il jamais en mer ?
Parce qu’il a toujours un navigateur à bord.', 'non', '2006-01-17 12:40:19');
INSERT INTO a_pour_mot_cle VALUES (323, 5);
INSERT INTO a_pour_mot_cle VALUES (323, 6);
INSERT INTO a_pour_mot_cle VALUES (323, 15);

INSERT INTO blague VALUES (324, 'Le poème en un seul vers', 'Au cours de poésie, Lucas lit fièrement son texte :
— « Un ver vert, dans un verre, allait vers Nevers. »
— C’est très joli, Lucas. Et la suite ?
— Il n’y en a pas, madame. C’est un poème en un seul vers.', 'non', '2006-01-19 13:43:56');
INSERT INTO a_pour_mot_cle VALUES (324, 15);
INSERT INTO a_pour_mot_cle VALUES (324, 7);

INSERT INTO blague VALUES (325, 'Le fils qui parfume la sauce', 'Monsieur et Madame Ic ont un fils qui fait pousser des feuilles vertes sur le rebord de la fenêtre et en met dans toutes les sauces tomate. Comment s’appelle-t-il ?
Basile. Basile Ic.', 'non', '2006-01-20 20:32:29');
INSERT INTO a_pour_mot_cle VALUES (325, 10);
INSERT INTO a_pour_mot_cle VALUES (325, 19);

INSERT INTO blague VALUES (326, 'Plus haut que le mont Blanc', '— Maman, qu’est-ce qui est plus haut que le mont Blanc ?
— Rien du tout, en France.
— Si : le tas de linge à repasser dans la buanderie. C’est papa qui l’a dit.', 'non', '2006-01-23 09:17:17');
INSERT INTO a_pour_mot_cle VALUES (326, 22);
INSERT INTO a_pour_mot_cle VALUES (326, 8);

INSERT INTO blague VALUES (327, 'Le coq matinal', 'Le coq de mon voisin chantait tous les jours à quatre heures du matin. Je suis allé me plaindre, très poliment.
Le voisin a été compréhensif : il a appris à son coq à chanter tout doucement.
Maintenant, à quatre heures du matin, j’entends quelqu’un chuchoter « cocorico », et je me réveille en sursaut en me demandant qui est dans ma chambre.', 'non', '2006-01-23 12:24:46');
INSERT INTO a_pour_mot_cle VALUES (327, 16);
INSERT INTO a_pour_mot_cle VALUES (327, 1);

INSERT INTO blague VALUES (328, 'Juste une petite chose', '— Papa, tu peux laisser la porte ouverte ?
— D’accord.
— Et la lumière du couloir allumée ?
— D’accord.
— Et tu veux bien rester un peu, juste jusqu’à ce que je dorme ?
— D’accord.
Vingt minutes plus tard, maman a trouvé papa endormi au pied du lit, et la petite qui lisait tranquillement sous sa couette, avec une lampe de poche.', 'non', '2006-01-26 12:31:13');
INSERT INTO a_pour_mot_cle VALUES (328, 8);

INSERT INTO blague VALUES (329, 'La fille des départs', 'Monsieur et Madame Roport ont une fille qui passe ses journées derrière une grande vitre à regarder les avions décoller. Comment s’appelle-t-elle ?
Léa. Léa Roport.', 'non', '2006-02-03 13:34:46');
INSERT INTO a_pour_mot_cle VALUES (329, 10);
INSERT INTO a_pour_mot_cle VALUES (329, 17);

INSERT INTO blague VALUES (330, 'Le patient qui prend racine', '— Docteur, je crois que je me prends pour un arbre.
— Depuis quand ?
— Depuis que j’ai pris racine dans votre salle d’attente.', 'non', '2006-02-04 13:57:32');
INSERT INTO a_pour_mot_cle VALUES (330, 3);
INSERT INTO a_pour_mot_cle VALUES (330, 22);
INSERT INTO a_pour_mot_cle VALUES (330, 12);

INSERT INTO blague VALUES (331, 'Les colis du voisin', 'Le livreur dépose toujours mes colis chez mon voisin quand je ne suis pas là. Il est très serviable : il les garde et me les apporte le soir.
Il les ouvre aussi, pour vérifier que rien n’est cassé.
Hier, en me tendant un pull, il m’a dit :
— Vous auriez dû le prendre en bleu. Le vert ne vous va pas du tout.', 'non', '2006-02-04 18:35:42');
INSERT INTO a_pour_mot_cle VALUES (331, 16);

INSERT INTO blague VALUES (332, 'Le centimètre complexé', 'Le centimètre est tout triste.
— Tout le monde me trouve petit. Personne ne fait attention à moi.
Le mètre lui pose la main sur l’épaule :
— Ne dis pas ça. Sans toi et tes quatre-vingt-dix-neuf frères, je ne serais rien du tout.', 'non', '2006-02-04 22:47:07');
INSERT INTO a_pour_mot_cle VALUES (332, 18);
INSERT INTO a_pour_mot_cle VALUES (332, 12);

INSERT INTO blague VALUES (333, 'L’électricien surpris', 'Quel est le comble pour un électricien ?
C’est que toute la ville soit au courant de sa fête d’anniversaire surprise, sauf lui.', 'non', '2006-02-08 18:06:48');
INSERT INTO a_pour_mot_cle VALUES (333, 6);
INSERT INTO a_pour_mot_cle VALUES (333, 20);
INSERT INTO a_pour_mot_cle VALUES (333, 15);

INSERT INTO blague VALUES (334, 'L’informaticien au piano', 'Mon cousin informaticien prend des cours de piano. Sur le clavier, il est d’une rapidité incroyable. Mais à la fin de chaque morceau, il cherche partout la touche pour enregistrer.', 'non', '2006-02-11 18:17:52');
INSERT INTO a_pour_mot_cle VALUES (334, 5);
INSERT INTO a_pour_mot_cle VALUES (334, 14);
INSERT INTO a_pour_mot_cle VALUES (334, 15);

INSERT INTO blague VALUES (335, 'Les lunettes sur le front', '— Tu n’as pas vu mes lunettes ? demande papi.
— Tu les as cherchées où ?
— Partout !
— Tu as regardé sur ton front ?
— Comment veux-tu que je regarde ? Je n’ai pas mes lunettes !', 'non', '2006-02-11 22:11:47');
INSERT INTO a_pour_mot_cle VALUES (335, 8);

INSERT INTO blague VALUES (336, 'Le gardien de phare', 'Pourquoi le gardien de phare n’est-il jamais à court d’idées ?
Parce qu’elles sont toutes lumineuses.', 'non', '2006-02-14 11:50:30');
INSERT INTO a_pour_mot_cle VALUES (336, 6);
INSERT INTO a_pour_mot_cle VALUES (336, 22);
INSERT INTO a_pour_mot_cle VALUES (336, 4);

INSERT INTO blague VALUES (337, 'Les bougies en chiffres', 'Pour son anniversaire, papi a exigé des bougies en forme de chiffres : un 7 et un 4.
— Pourquoi pas soixante-quatorze petites bougies, comme d’habitude ?
— Parce qu’avec deux chiffres, si quelqu’un se trompe en les plantant, j’ai quarante-sept ans.', 'non', '2006-02-15 07:12:39');
INSERT INTO a_pour_mot_cle VALUES (337, 20);
INSERT INTO a_pour_mot_cle VALUES (337, 8);

INSERT INTO blague VALUES (338, 'Le chat qui se prend pour un chien', '— Docteur, mon chat se prend pour un chien.
— Depuis quand ?
— Depuis qu’il a vu que le chien, lui, partait en vacances avec nous.
— Il aboie ?
— Pas encore. Mais hier, il a rapporté la balle, pour voir si ça payait.', 'non', '2006-02-15 11:52:53');
INSERT INTO a_pour_mot_cle VALUES (338, 1);
INSERT INTO a_pour_mot_cle VALUES (338, 3);

INSERT INTO blague VALUES (339, 'Les symptômes trouvés sur internet', 'Avant d’aller chez le médecin, Monsieur Petit a tapé ses symptômes sur internet. Il arrive au cabinet très inquiet.
— Docteur, d’après ce que j’ai lu, j’ai soit un rhume, soit une maladie tropicale très rare, soit un problème de carburateur.
— Bien. Ouvrez la bouche et dites « vroum ».', 'non', '2006-02-17 10:51:19');
INSERT INTO a_pour_mot_cle VALUES (339, 3);
INSERT INTO a_pour_mot_cle VALUES (339, 5);

INSERT INTO blague VALUES (340, 'Les chaussettes voyageuses', 'Ma machine à laver organise des voyages en secret. Chaque semaine, une chaussette part à l’aventure et l’autre reste toute seule dans le panier. Hier, j’ai enfin reçu une carte postale : « Il fait beau, le sable est chaud, ne m’attendez pas pour la prochaine lessive. »', 'non', '2006-02-18 11:36:53');
INSERT INTO a_pour_mot_cle VALUES (340, 12);

INSERT INTO blague VALUES (341, 'La fuite en mobylette', 'Un voleur s’enfuit à toute allure sur une mobylette. Deux gendarmes le suivent à pied, sans se presser.
— Chef, on ne va jamais le rattraper !
— Patience. Je l’ai vu la prendre devant la gare : l’aiguille de l’essence était déjà dans le rouge.
Deux rues plus loin, ils l’ont retrouvé en train de la pousser.', 'non', '2006-02-18 20:21:54');
INSERT INTO a_pour_mot_cle VALUES (341, 21);
INSERT INTO a_pour_mot_cle VALUES (341, 17);

INSERT INTO blague VALUES (342, 'Le premier concert de Léonie', 'Après trois mois de cours de violon, Léonie donne son premier concert dans le salon.
À la fin, papa applaudit très fort.
— Tu as aimé ?
— Énormément. Surtout la révérence : elle était parfaitement juste.', 'non', '2006-02-20 14:40:03');
INSERT INTO a_pour_mot_cle VALUES (342, 14);
INSERT INTO a_pour_mot_cle VALUES (342, 8);

INSERT INTO blague VALUES (343, 'Le plombier ancien médecin', 'Un samedi soir, un médecin appelle un plombier pour une fuite sous son évier. Le plombier arrive, serre un écrou en deux minutes et tend sa facture : cent cinquante euros.
— Cent cinquante euros pour deux minutes ? Même moi, qui suis médecin, je ne demande pas autant !
— Je sais, répond le plombier. Moi non plus, je ne le demandais pas quand j’étais médecin.', 'non', '2006-02-22 18:43:57');
INSERT INTO a_pour_mot_cle VALUES (343, 4);
INSERT INTO a_pour_mot_cle VALUES (343, 3);

INSERT INTO blague VALUES (344, 'Le déguisement qui fait peur', 'Pour le carnaval, mon petit frère voulait un déguisement qui fasse vraiment peur.
Il s’est déguisé en bulletin scolaire.
C’est papa qui a eu le plus peur.', 'non', '2006-02-24 07:18:32');
INSERT INTO a_pour_mot_cle VALUES (344, 20);
INSERT INTO a_pour_mot_cle VALUES (344, 8);

INSERT INTO blague VALUES (345, 'Les plantes bavardes', 'Mon voisin parle à ses tomates tous les matins : il paraît que ça les fait pousser.
Ça marche, elles sont énormes. Le problème, c’est que mes courgettes, de l’autre côté de la haie, entendent tout. Elles connaissent maintenant tous les potins du quartier.', 'non', '2006-02-24 12:10:52');
INSERT INTO a_pour_mot_cle VALUES (345, 16);
INSERT INTO a_pour_mot_cle VALUES (345, 22);
INSERT INTO a_pour_mot_cle VALUES (345, 12);

INSERT INTO blague VALUES (346, 'Dès demain', 'Ma grande résolution pour la nouvelle année : ne plus jamais remettre les choses au lendemain.
Je commence demain.', 'non', '2006-03-01 20:30:40');
INSERT INTO a_pour_mot_cle VALUES (346, 20);

INSERT INTO blague VALUES (347, 'Le jongleur renvoyé', 'Pourquoi le jongleur a-t-il été renvoyé du cirque ?
Parce qu’il laissait tout tomber.', 'non', '2006-03-05 07:15:37');
INSERT INTO a_pour_mot_cle VALUES (347, 4);
INSERT INTO a_pour_mot_cle VALUES (347, 6);
INSERT INTO a_pour_mot_cle VALUES (347, 15);

INSERT INTO blague VALUES (348, 'Trois kilomètres à pied', '— Quand j’avais ton âge, raconte papi, je faisais trois kilomètres à pied pour aller à l’école.
— Tu avais de la chance, papi, soupire Toto.
— De la chance ?
— Moi, l’école est juste en face de la maison. J’ai même pas le temps d’inventer une excuse en route.', 'non', '2006-03-07 10:08:31');
INSERT INTO a_pour_mot_cle VALUES (348, 2);
INSERT INTO a_pour_mot_cle VALUES (348, 8);
INSERT INTO a_pour_mot_cle VALUES (348, 7);

INSERT INTO blague VALUES (349, 'L’écriture des médecins', 'Pourquoi les médecins écrivent-ils si mal ?
Pour que les pharmaciens aient, eux aussi, un métier plein de mystères.', 'non', '2006-03-07 12:23:47');
INSERT INTO a_pour_mot_cle VALUES (349, 3);
INSERT INTO a_pour_mot_cle VALUES (349, 6);
INSERT INTO a_pour_mot_cle VALUES (349, 4);

INSERT INTO blague VALUES (350, 'Le joueur en forme', 'Le coach prévient ses joueurs : « Samedi, je veux tout le monde en forme ! »
Le samedi, Julien arrive au stade déguisé en triangle.
— Qu’est-ce que c’est que ce déguisement ?
— Vous avez dit en forme, coach. J’ai choisi la plus simple.', 'non', '2006-03-07 22:11:43');
INSERT INTO a_pour_mot_cle VALUES (350, 9);
INSERT INTO a_pour_mot_cle VALUES (350, 15);

INSERT INTO blague VALUES (351, 'Le tapage des grenouilles', 'À minuit, deux gendarmes arrivent chez monsieur Guérin : un voisin s’est plaint de tapage nocturne.
Ils trouvent monsieur Guérin seul dans son jardin, en robe de chambre, une lampe de poche à la main.
— Alors, monsieur, où est la fête ?
— Dans ma mare. Ce sont les grenouilles. Ça fait une heure que je leur demande de se taire, elles ne m’écoutent pas.
Le gendarme s’approche de la mare, se racle la gorge et dit d’une voix forte : « Gendarmerie ! »
Silence immédiat. Monsieur Guérin n’en revient pas. Le gendarme non plus.', 'non', '2006-03-08 16:02:18');
INSERT INTO a_pour_mot_cle VALUES (351, 21);
INSERT INTO a_pour_mot_cle VALUES (351, 16);
INSERT INTO a_pour_mot_cle VALUES (351, 1);

INSERT INTO blague VALUES (352, 'Toto fait l’addition', 'Au restaurant, à la fin du repas, papa fait signe au serveur :
— L’addition, s’il vous plaît !
Toto se redresse aussitôt :
— Laisse, papa, je m’en occupe. À l’école, c’est moi le plus fort en additions !
Le serveur apporte la note. Toto la lit, devient tout pâle et la tend à son père :
— Finalement, on n’a pas encore appris les nombres aussi grands.', 'non', '2006-03-10 19:31:05');
INSERT INTO a_pour_mot_cle VALUES (352, 2);
INSERT INTO a_pour_mot_cle VALUES (352, 11);
INSERT INTO a_pour_mot_cle VALUES (352, 8);

INSERT INTO blague VALUES (353, 'La girafe au dernier rang', 'Pourquoi la girafe est-elle toujours assise au dernier rang de la classe ?
Parce que, quand elle était au premier, plus personne ne voyait le tableau.', 'non', '2006-03-10 23:59:10');
INSERT INTO a_pour_mot_cle VALUES (353, 7);
INSERT INTO a_pour_mot_cle VALUES (353, 6);
INSERT INTO a_pour_mot_cle VALUES (353, 1);

INSERT INTO blague VALUES (354, 'Le thon du chef de chœur', 'Quel est le poisson préféré des chefs de chœur ?
Le thon : c’est toujours lui qui le donne.', 'non', '2006-03-12 15:12:34');
INSERT INTO a_pour_mot_cle VALUES (354, 6);
INSERT INTO a_pour_mot_cle VALUES (354, 1);
INSERT INTO a_pour_mot_cle VALUES (354, 14);

INSERT INTO blague VALUES (355, 'Un fils pour le pique-nique', 'Monsieur et Madame Bonbeur ont un fils. Comment s’appelle-t-il ?
Jean Bonbeur.', 'non', '2006-03-14 18:21:06');
INSERT INTO a_pour_mot_cle VALUES (355, 10);
INSERT INTO a_pour_mot_cle VALUES (355, 15);
INSERT INTO a_pour_mot_cle VALUES (355, 19);

INSERT INTO blague VALUES (356, 'Les chaussons silencieux', 'La voisine du dessous trouvait que je marchais trop fort. Pour lui faire plaisir, j’ai acheté des chaussons tout doux.
Une semaine plus tard, elle est montée sonner, très inquiète :
— On ne vous entend plus du tout. Vous êtes malade ?', 'non', '2006-03-15 23:21:01');
INSERT INTO a_pour_mot_cle VALUES (356, 16);

INSERT INTO blague VALUES (357, 'Le premier jour de Julien', 'Le premier jour de son nouveau travail, Julien interroge son chef :
— À quelle heure je commence ?
— À huit heures.
— Et la pause, c’est quand ?
— À dix heures.
— Et je finis à quelle heure ?
— Si vous continuez comme ça, ce soir.', 'non', '2006-03-19 19:42:12');
INSERT INTO a_pour_mot_cle VALUES (357, 4);

INSERT INTO blague VALUES (358, 'Les notes du quartier', 'Dans notre quartier, chacun a sa note de musique préférée. Pour le jardinier, c’est le sol. Pour le boulanger, c’est le mi, à cause de la mie. Pour la gardienne de l’immeuble, c’est le ré, puisque sa loge est au rez-de-chaussée. Et pour mon petit frère, c’est le si : « Si je range ma chambre, j’aurai un bonbon ? »', 'non', '2006-03-21 18:37:48');
INSERT INTO a_pour_mot_cle VALUES (358, 14);
INSERT INTO a_pour_mot_cle VALUES (358, 15);
INSERT INTO a_pour_mot_cle VALUES (358, 16);

INSERT INTO blague VALUES (359, 'Les deux doigts de mamie', 'Depuis qu’elle a une tablette, Mamie essaie d’agrandir les photos du journal en écartant deux doigts.
Elle trouve que le papier est en panne.', 'non', '2011-02-10 10:17:52');
INSERT INTO a_pour_mot_cle VALUES (359, 5);
INSERT INTO a_pour_mot_cle VALUES (359, 8);

INSERT INTO blague VALUES (360, 'Les devoirs introuvables', '— Toto, où sont tes devoirs ?
— Erreur 404, maîtresse : page introuvable.
— Très bien. Ta punition, elle, est en cours de téléchargement.', 'non', '2006-03-25 12:36:28');
INSERT INTO a_pour_mot_cle VALUES (360, 5);
INSERT INTO a_pour_mot_cle VALUES (360, 2);
INSERT INTO a_pour_mot_cle VALUES (360, 7);

INSERT INTO blague VALUES (361, 'Le poisson de papi grandit', 'Tous les étés, papi raconte la fois où il a pêché un brochet énorme.
Il y a dix ans, le brochet mesurait soixante centimètres.
Il y a cinq ans, il mesurait un mètre.
Cet été, il a fallu pousser la table pour que papi puisse montrer la taille avec les bras.
À ce rythme, dans quelques années, ce sera une baleine.', 'non', '2006-03-26 20:28:49');
INSERT INTO a_pour_mot_cle VALUES (361, 8);
INSERT INTO a_pour_mot_cle VALUES (361, 13);
INSERT INTO a_pour_mot_cle VALUES (361, 1);

INSERT INTO blague VALUES (362, 'Du pas mais pas trop', 'Au club d’équitation, la monitrice annonce :
— Ce matin, on travaille le pas, puis le trot.
Noé, un peu inquiet, lève la main :
— Je veux bien faire du pas. Mais du trot… pas trop.', 'non', '2006-03-27 18:48:39');
INSERT INTO a_pour_mot_cle VALUES (362, 9);
INSERT INTO a_pour_mot_cle VALUES (362, 1);
INSERT INTO a_pour_mot_cle VALUES (362, 15);

INSERT INTO blague VALUES (363, 'Le robot trop honnête', 'Un robot essaie de créer un compte sur un site. Tout se passe bien jusqu’à la dernière question : « Cochez cette case si vous n’êtes pas un robot. »
Voilà trois jours qu’il la regarde sans bouger. Il a été programmé pour ne jamais mentir.', 'non', '2015-09-23 21:04:33');
INSERT INTO a_pour_mot_cle VALUES (363, 5);
INSERT INTO a_pour_mot_cle VALUES (363, 12);

INSERT INTO blague VALUES (364, 'Le manchot pas manchot', 'Sur la banquise, un manchot tricote une écharpe magnifique pour sa grand-mère : des rayures, un pompon, des motifs de poissons.
— Eh bien, s’exclame le phoque, on ne peut pas dire que tu sois manchot !
— Si, justement. C’est même écrit sur ma carte d’identité.', 'non', '2006-03-28 19:07:46');
INSERT INTO a_pour_mot_cle VALUES (364, 1);
INSERT INTO a_pour_mot_cle VALUES (364, 15);
INSERT INTO a_pour_mot_cle VALUES (364, 22);

INSERT INTO blague VALUES (365, 'Le microbe sous le microscope', 'Sous le microscope, un petit microbe pleure de joie.
— Qu’est-ce qui t’arrive ? demande son voisin.
— Pour la première fois de ma vie, quelqu’un me trouve grand !', 'non', '2006-04-01 23:03:47');
INSERT INTO a_pour_mot_cle VALUES (365, 18);
INSERT INTO a_pour_mot_cle VALUES (365, 12);

INSERT INTO blague VALUES (366, 'Cinquante-cinq minutes d’avance', 'Un voyageur arrive sur le quai en courant, tout rouge.
— J’ai raté mon train de cinq minutes ! C’est une catastrophe !
— Ne vous en faites pas, répond le chef de gare. Il a une heure de retard.
— Alors je ne l’ai pas raté ?
— Non, monsieur. Vous avez même cinquante-cinq minutes d’avance.', 'non', '2006-04-02 17:31:02');
INSERT INTO a_pour_mot_cle VALUES (366, 17);

INSERT INTO blague VALUES (367, 'Le petit sanglier de la forêt', 'Monsieur et Madame Assin ont un fils qui passe ses week-ends en forêt à fouiller les feuilles mortes pour trouver des glands. Comment s’appelle-t-il ?
Marc. Marc Assin.', 'non', '2006-04-02 21:32:49');
INSERT INTO a_pour_mot_cle VALUES (367, 10);
INSERT INTO a_pour_mot_cle VALUES (367, 1);

INSERT INTO blague VALUES (368, 'Le barbecue sous la pluie', 'Papa avait prévu un grand barbecue pour vingt personnes. Au moment d’allumer le feu, une averse terrible a éclaté.
Il a fait griller toutes les saucisses sous un parapluie, pendant que les invités mangeaient au sec dans le salon.
Le soir, il a annoncé fièrement que, pour la première fois, personne ne s’était plaint de la fumée.', 'non', '2006-04-03 11:50:49');
INSERT INTO a_pour_mot_cle VALUES (368, 8);
INSERT INTO a_pour_mot_cle VALUES (368, 22);
INSERT INTO a_pour_mot_cle VALUES (368, 19);

INSERT INTO blague VALUES (369, 'Les onglets de maman', 'Maman a quarante-sept onglets ouverts sur son ordinateur. Elle ne les ferme jamais : « On ne sait jamais, je pourrais en avoir besoin. »
C’est exactement la même méthode que pour les pots de confiture entamés dans le frigo.', 'non', '2006-04-04 18:02:39');
INSERT INTO a_pour_mot_cle VALUES (369, 5);
INSERT INTO a_pour_mot_cle VALUES (369, 8);

INSERT INTO blague VALUES (370, 'Le salaire du débutant', '— Vous n’avez aucune expérience et vous demandez un salaire très élevé.
— Justement. C’est beaucoup plus fatigant de travailler quand on ne sait pas ce qu’on fait.', 'non', '2006-04-05 15:06:44');
INSERT INTO a_pour_mot_cle VALUES (370, 4);

INSERT INTO blague VALUES (371, 'La recette qui repose', 'Papa lit la recette à voix haute : « Mélanger la farine et les œufs, puis laisser reposer une heure. »
Il pose le saladier sur la table, s’allonge sur le canapé et ferme les yeux.
— Qu’est-ce que tu fais ?
— C’est écrit dans la recette. Je ne veux pas la rater.', 'non', '2006-04-06 13:58:19');
INSERT INTO a_pour_mot_cle VALUES (371, 19);
INSERT INTO a_pour_mot_cle VALUES (371, 8);

INSERT INTO blague VALUES (372, 'Le gardien du poisson rouge', 'Pendant nos vacances, le voisin est venu tous les jours nourrir notre poisson rouge.
À notre retour, le poisson était en pleine forme. Le frigo, lui, était vide.
— Il ne fallait pas que ça se perde, nous a expliqué le voisin. Et puis, je ne voulais pas que votre poisson mange tout seul.', 'non', '2006-04-07 17:41:30');
INSERT INTO a_pour_mot_cle VALUES (372, 16);
INSERT INTO a_pour_mot_cle VALUES (372, 13);
INSERT INTO a_pour_mot_cle VALUES (372, 1);

INSERT INTO blague VALUES (373, 'Trente-trois crêpes', '— Dites trente-trois.
— Trente-trois.
— Parfait. Et maintenant, dites-moi combien de crêpes vous avez mangées à la Chandeleur.
— Trente-trois.
— Voilà qui explique votre mal de ventre.', 'non', '2006-04-08 13:47:08');
INSERT INTO a_pour_mot_cle VALUES (373, 3);
INSERT INTO a_pour_mot_cle VALUES (373, 20);
INSERT INTO a_pour_mot_cle VALUES (373, 19);

INSERT INTO blague VALUES (374, 'Le pêcheur et la pluie', 'Un touriste demande à un vieux pêcheur assis sur le port :
— Il pleut souvent, par ici ?
— Pas du tout, monsieur. Deux fois par an seulement.
— Seulement deux fois ?
— Oui. Une fois de janvier à juin, et une fois de juillet à décembre.', 'non', '2006-04-10 18:40:41');
INSERT INTO a_pour_mot_cle VALUES (374, 13);
INSERT INTO a_pour_mot_cle VALUES (374, 22);

INSERT INTO blague VALUES (375, 'Un morceau pour le goûter', '— Grand-père, tu veux bien me donner un morceau ?
— Avec plaisir !
Il s’installe au piano et joue une longue valse. À la fin, son petit-fils le regarde, un peu déçu :
— C’était très joli. Mais moi, je parlais du gâteau.', 'non', '2006-04-10 22:34:27');
INSERT INTO a_pour_mot_cle VALUES (375, 14);
INSERT INTO a_pour_mot_cle VALUES (375, 15);
INSERT INTO a_pour_mot_cle VALUES (375, 19);

INSERT INTO blague VALUES (376, 'La boussole fatiguée', 'Notre boussole a perdu le nord pendant les vacances. On l’a retrouvée trois jours plus tard, à la plage, en train de bronzer. Elle nous a expliqué qu’elle avait toujours rêvé de voir le sud.', 'non', '2006-04-11 10:29:18');
INSERT INTO a_pour_mot_cle VALUES (376, 12);
INSERT INTO a_pour_mot_cle VALUES (376, 13);

INSERT INTO blague VALUES (377, 'Toto se tait par écrit', '— Toto, je ne veux plus t’entendre jusqu’à midi !
— D’accord, maîtresse.
Cinq minutes plus tard, la maîtresse trouve sur son bureau un petit papier plié en quatre : « Je ne parle plus, comme promis. Mais est-ce que je peux quand même vous poser une question ? »', 'non', '2006-04-11 15:28:33');
INSERT INTO a_pour_mot_cle VALUES (377, 2);
INSERT INTO a_pour_mot_cle VALUES (377, 7);

INSERT INTO blague VALUES (378, 'Ce qui tombe sans faire rire', 'La nuit tombe, la pluie tombe, la neige tombe, les feuilles tombent, et personne ne trouve rien à redire.
Moi, je tombe une seule fois à la patinoire, et toute la classe éclate de rire.', 'non', '2006-04-11 22:47:12');
INSERT INTO a_pour_mot_cle VALUES (378, 22);
INSERT INTO a_pour_mot_cle VALUES (378, 9);

INSERT INTO blague VALUES (379, 'La chaussure jalouse', 'Ma chaussure gauche est jalouse de la droite. Elle dit que c’est toujours la droite qui monte la première dans le bus, qui marque les buts au foot et qui appuie sur la pédale. Pour se venger, ce matin, elle a fait exprès de se délacer.', 'non', '2006-04-12 08:47:47');
INSERT INTO a_pour_mot_cle VALUES (379, 12);

INSERT INTO blague VALUES (380, 'Le marché de Toto', 'Toto écrit sa lettre au Père Noël.
« Cher Père Noël, cette année, j’ai été très sage. »
Il relit, fronce les sourcils, rature et recommence :
« Cher Père Noël, cette année, j’ai été assez sage. »
Il relit encore, soupire, déchire la feuille et écrit :
« Cher Père Noël, je te propose un marché : tu m’apportes les cadeaux cette année, et moi, je suis sage l’année prochaine. »', 'non', '2006-04-17 14:47:22');
INSERT INTO a_pour_mot_cle VALUES (380, 20);
INSERT INTO a_pour_mot_cle VALUES (380, 2);

INSERT INTO blague VALUES (381, 'Le cyclope chez l’ophtalmologiste', 'Pourquoi le cyclope ne paie-t-il que la moitié du prix chez l’ophtalmologiste ?
Parce qu’on ne lui examine qu’un seul œil.', 'non', '2006-04-17 19:57:30');
INSERT INTO a_pour_mot_cle VALUES (381, 3);
INSERT INTO a_pour_mot_cle VALUES (381, 6);
INSERT INTO a_pour_mot_cle VALUES (381, 12);

INSERT INTO blague VALUES (382, 'Montrez-moi votre raisonnement', 'Un professeur de mathématiques fait ses courses. À la caisse, la caissière annonce :
— Ça fera vingt-trois euros quarante.
Le professeur fronce les sourcils, et par habitude, il répond :
— Très bien, mais montrez-moi votre raisonnement.', 'non', '2006-04-20 13:46:29');
INSERT INTO a_pour_mot_cle VALUES (382, 4);
INSERT INTO a_pour_mot_cle VALUES (382, 7);
INSERT INTO a_pour_mot_cle VALUES (382, 18);

INSERT INTO blague VALUES (383, 'Les arbres et le vent', '— Papa, pourquoi les arbres bougent quand il y a du vent ?
— Parce que le vent les pousse, Toto.
— Ah bon ? Moi, je croyais que c’étaient les arbres qui faisaient le vent en s’agitant.
— Et quand il n’y a pas de vent ?
— Ils se reposent. Tu crois que c’est facile, d’éventer toute une forêt ?', 'non', '2006-04-21 13:45:19');
INSERT INTO a_pour_mot_cle VALUES (383, 2);
INSERT INTO a_pour_mot_cle VALUES (383, 22);
INSERT INTO a_pour_mot_cle VALUES (383, 8);

INSERT INTO blague VALUES (384, 'Un verbe fatigant', '— Léo, conjugue le verbe « bâiller » au présent.
— Je bâille… tu bâilles… il bâille…
— Un peu plus d’énergie, s’il te plaît !
— Impossible, madame : c’est un verbe qui fatigue rien qu’à le conjuguer.', 'non', '2006-04-22 08:02:27');
INSERT INTO a_pour_mot_cle VALUES (384, 7);
INSERT INTO a_pour_mot_cle VALUES (384, 15);

INSERT INTO blague VALUES (385, 'La machine à café consultée', 'Dans notre entreprise, la plus consultée n’est pas la directrice : c’est la machine à café. Tout le monde passe la voir avant de prendre une décision importante.
Et en plus, elle n’a jamais demandé d’augmentation.', 'non', '2006-04-24 16:47:24');
INSERT INTO a_pour_mot_cle VALUES (385, 4);

INSERT INTO blague VALUES (386, 'Le grimpeur patient', '— Tu fais de l’escalade depuis longtemps ?
— Trois ans.
— Et tu en es à quel niveau ?
— Le mur du club fait cinq mètres. J’en suis à la moitié. Je compte atteindre le sommet pour mes vingt ans.', 'non', '2006-04-25 14:40:25');
INSERT INTO a_pour_mot_cle VALUES (386, 9);

INSERT INTO blague VALUES (387, 'L’astuce des invitations', 'Pour que mes voisins ne se plaignent plus jamais du bruit de mes fêtes, j’ai trouvé la solution : je les invite tous.
Ça marche très bien. Le seul ennui, c’est qu’ils restent maintenant jusqu’à trois heures du matin, et que c’est moi qui n’arrive plus à dormir.', 'non', '2006-04-26 15:49:34');
INSERT INTO a_pour_mot_cle VALUES (387, 16);
INSERT INTO a_pour_mot_cle VALUES (387, 20);

INSERT INTO blague VALUES (388, 'La fille des Quête', 'Monsieur et Madame Quête ont une fille qui pose des questions à tout le monde et finit toujours par trouver le coupable. Comment s’appelle-t-elle ?
Anne. Anne Quête.', 'non', '2006-04-28 21:01:59');
INSERT INTO a_pour_mot_cle VALUES (388, 10);
INSERT INTO a_pour_mot_cle VALUES (388, 21);

INSERT INTO blague VALUES (389, 'L’oignon sans amis', 'Pourquoi l’oignon a-t-il si peu d’amis ?
Parce que chaque fois qu’on passe un moment avec lui, ça finit en larmes.', 'non', '2006-05-01 18:25:44');
INSERT INTO a_pour_mot_cle VALUES (389, 19);
INSERT INTO a_pour_mot_cle VALUES (389, 6);

INSERT INTO blague VALUES (390, 'Le chat noir et l’échelle', 'Un chat noir traverse la rue juste devant un monsieur très superstitieux. Le monsieur pâlit, recule d’un pas et croise les doigts des deux mains.
Le chat s’assoit sur le trottoir et soupire :
— Et voilà. Encore un qui pense que c’est moi qui porte malheur… alors qu’il vient de passer sous une échelle.', 'non', '2006-05-03 17:01:52');
INSERT INTO a_pour_mot_cle VALUES (390, 1);
INSERT INTO a_pour_mot_cle VALUES (390, 12);

INSERT INTO blague VALUES (391, 'Le coq veut un réveil', 'Le coq entre dans le bureau du fermier.
— Patron, je travaille sept jours sur sept, je commence à cinq heures du matin et je n’ai jamais eu un seul jour de congé.
— C’est vrai. Que veux-tu ?
— Un réveil. Pour une fois, j’aimerais que quelqu’un me réveille, moi.', 'non', '2006-05-06 11:21:51');
INSERT INTO a_pour_mot_cle VALUES (391, 4);
INSERT INTO a_pour_mot_cle VALUES (391, 1);

INSERT INTO blague VALUES (392, 'Le tour du rond-point', '— Monsieur, ça fait sept fois que vous faites le tour du rond-point.
— Je sais, monsieur le gendarme. Mon GPS me dit de prendre la troisième sortie.
— Et alors ?
— Il ne m’a pas précisé à quel tour.', 'non', '2006-05-06 14:25:07');
INSERT INTO a_pour_mot_cle VALUES (392, 21);
INSERT INTO a_pour_mot_cle VALUES (392, 17);

INSERT INTO blague VALUES (393, 'L’écureuil distrait', 'Chaque automne, l’écureuil enterre ses noisettes un peu partout autour du vieux chêne, puis il oublie où il les a mises.
Résultat : tous les printemps, de petits noisetiers poussent au pied du chêne, qui a maintenant l’impression d’avoir adopté une famille nombreuse.', 'non', '2006-05-06 15:40:37');
INSERT INTO a_pour_mot_cle VALUES (393, 22);
INSERT INTO a_pour_mot_cle VALUES (393, 1);

INSERT INTO blague VALUES (394, 'La poule qui refuse la pluie', 'Il pleut à verse. Toutes les poules sont restées sous le hangar.
— Tu n’as tout de même pas peur de quelques gouttes ? demande le coq.
— Peur, non. Mais je n’ai aucune envie qu’on me traite de poule mouillée.', 'non', '2006-05-10 07:05:17');
INSERT INTO a_pour_mot_cle VALUES (394, 1);
INSERT INTO a_pour_mot_cle VALUES (394, 22);

INSERT INTO blague VALUES (395, 'Le taxi et les valises', '— Combien pour aller à la gare ?
— Vingt euros, monsieur.
— Et pour mes trois valises ?
— Les bagages, c’est gratuit.
— Parfait ! Alors emmenez les valises, moi, je vous rejoins à pied.', 'non', '2006-05-15 13:25:45');
INSERT INTO a_pour_mot_cle VALUES (395, 17);

INSERT INTO blague VALUES (396, 'La girafe rit en retard', 'À la fin de la blague du singe, tous les animaux de la savane éclatent de rire. Seule la girafe garde son sérieux.
Trois secondes plus tard, tout là-haut, on l’entend enfin pouffer.', 'non', '2006-05-16 10:05:06');
INSERT INTO a_pour_mot_cle VALUES (396, 1);
INSERT INTO a_pour_mot_cle VALUES (396, 12);

INSERT INTO blague VALUES (397, 'L’aimant troublé', 'Que dit un aimant à un autre aimant ?
« Je ne sais pas ce qui m’attire chez toi. »', 'non', '2006-05-17 19:08:38');
INSERT INTO a_pour_mot_cle VALUES (397, 18);
INSERT INTO a_pour_mot_cle VALUES (397, 15);
INSERT INTO a_pour_mot_cle VALUES (397, 6);

INSERT INTO blague VALUES (398, 'Le marchand de sable', 'Quel vendeur endort tous ses clients sans jamais se faire renvoyer ?
Le marchand de sable.', 'non', '2006-05-18 17:08:40');
INSERT INTO a_pour_mot_cle VALUES (398, 4);
INSERT INTO a_pour_mot_cle VALUES (398, 6);
INSERT INTO a_pour_mot_cle VALUES (398, 12);

INSERT INTO blague VALUES (399, 'Le voisin somnambule', 'Mon voisin est somnambule. Cette nuit, à trois heures, il a sonné chez moi, en pyjama, les yeux fermés, et il m’a demandé poliment un peu de sel.
Je lui ai donné ma salière, il m’a remercié et il est reparti se coucher.
Ce matin, il a sonné de nouveau, tout étonné :
— Excusez-moi, vous ne sauriez pas pourquoi votre salière est dans mon frigo ?', 'non', '2006-05-19 09:46:29');
INSERT INTO a_pour_mot_cle VALUES (399, 16);
INSERT INTO a_pour_mot_cle VALUES (399, 12);

INSERT INTO blague VALUES (400, 'Le réveil de l’immeuble', '— Ce réveil sonne si fort qu’il réveille tout l’immeuble, prévient le vendeur.
— Parfait, je le prends. Le collègue qui me conduit au bureau chaque matin vit au quatrième.', 'non', '2006-05-19 21:25:11');
INSERT INTO a_pour_mot_cle VALUES (400, 4);
INSERT INTO a_pour_mot_cle VALUES (400, 16);

INSERT INTO blague VALUES (401, 'Le fils au sabre de bois', 'Monsieur et Madame Ouraï ont un fils qui s’entraîne tous les matins dans le jardin avec un sabre en bois et une armure en carton. Comment s’appelle-t-il ?
Sam. Sam Ouraï.', 'non', '2006-05-21 21:26:56');
INSERT INTO a_pour_mot_cle VALUES (401, 10);
INSERT INTO a_pour_mot_cle VALUES (401, 9);

INSERT INTO blague VALUES (402, 'Les deux œufs dans la casserole', 'Deux œufs discutent dans l’eau bouillante.
— Tu ne trouves pas qu’il fait chaud, ici ?
— Arrête de te plaindre. Dans neuf minutes, tu seras un vrai dur à cuire.', 'non', '2006-05-21 22:05:21');
INSERT INTO a_pour_mot_cle VALUES (402, 12);
INSERT INTO a_pour_mot_cle VALUES (402, 19);

INSERT INTO blague VALUES (403, 'Le compte à rebours de ma sœur', 'Ma petite sœur commence à compter les jours jusqu’à son prochain anniversaire dès le lendemain de son anniversaire.
Chaque matin, au petit déjeuner, elle annonce : « Plus que trois cent soixante-quatre ! », puis « Plus que trois cent soixante-trois ! »…
Papa dit qu’il n’a jamais vu quelqu’un d’aussi patient, ni d’aussi bruyant pour l’être.', 'non', '2006-05-23 15:23:07');
INSERT INTO a_pour_mot_cle VALUES (403, 20);
INSERT INTO a_pour_mot_cle VALUES (403, 8);

INSERT INTO blague VALUES (404, 'Les panneaux de la départementale', 'Un gendarme arrête une voiture qui roule tout doucement sur une petite route de campagne.
— Madame, vous rouliez à trente kilomètres à l’heure. Vous bloquez tout le monde !
— Mais enfin, j’ai vu des panneaux « 30 » tout le long de la route !
— Ce sont les panneaux de la départementale 30, madame.
— Ah ! Heureusement que je n’ai pas pris la départementale 2.', 'non', '2006-05-28 10:34:12');
INSERT INTO a_pour_mot_cle VALUES (404, 17);
INSERT INTO a_pour_mot_cle VALUES (404, 21);

INSERT INTO blague VALUES (405, 'Plus rapide que la lumière', '— Papa, qu’est-ce qui va plus vite que la lumière ?
— Une nouvelle dans la cour de récréation.', 'non', '2006-05-29 10:49:41');
INSERT INTO a_pour_mot_cle VALUES (405, 18);
INSERT INTO a_pour_mot_cle VALUES (405, 8);

INSERT INTO blague VALUES (406, 'Les trois gendarmes de Toto', '— Maîtresse, ce week-end, j’ai vu trois gendarmes !
— Ah oui, Toto ? Où ça ?
— Le premier sur le tronc d’un tilleul, le deuxième dans mon sandwich, et le troisième tout en haut d’une montagne.
— Toto, arrête de raconter des histoires !
— C’est vrai ! Un insecte rouge et noir, une saucisse sèche et un rocher pointu : ils s’appellent tous « gendarme ». Et aucun ne m’a mis d’amende.', 'non', '2006-05-31 07:48:16');
INSERT INTO a_pour_mot_cle VALUES (406, 21);
INSERT INTO a_pour_mot_cle VALUES (406, 2);
INSERT INTO a_pour_mot_cle VALUES (406, 15);

INSERT INTO blague VALUES (407, 'Le singe et le panneau', 'Au zoo, devant la cage des singes, il y a un panneau : « Merci de ne pas nourrir les animaux. »
Un matin, les gardiens ont découvert un deuxième panneau juste en dessous, écrit à la craie, un peu de travers : « Merci de ne pas croire les panneaux. »', 'non', '2006-05-31 19:24:57');
INSERT INTO a_pour_mot_cle VALUES (407, 1);
INSERT INTO a_pour_mot_cle VALUES (407, 12);

INSERT INTO blague VALUES (408, 'Le vélo qui couinait', 'Depuis une semaine, mon vélo faisait « couic » à chaque tour de pédale.
J’ai tout essayé : de l’huile sur la chaîne, sur les pédales, et même sur la selle.
Le réparateur a simplement ouvert ma sacoche et en a sorti une petite souris, qui terminait mon goûter.', 'non', '2006-06-03 09:28:36');
INSERT INTO a_pour_mot_cle VALUES (408, 17);
INSERT INTO a_pour_mot_cle VALUES (408, 1);

INSERT INTO blague VALUES (409, 'Le gratin du chef', 'À la cantine, Inès regarde son assiette avec méfiance.
— Madame, c’est quoi, ce plat ?
— Le gratin du chef.
— Et qu’est-ce qu’il y a dedans ?
— Tout ce que vous n’avez pas voulu manger depuis lundi.', 'non', '2006-06-03 21:34:14');
INSERT INTO a_pour_mot_cle VALUES (409, 7);
INSERT INTO a_pour_mot_cle VALUES (409, 19);
INSERT INTO a_pour_mot_cle VALUES (409, 11);

INSERT INTO blague VALUES (410, 'La tomate à cache-cache', 'Pourquoi la tomate perd-elle toujours à cache-cache ?
Parce que dès qu’on s’approche de sa cachette, elle devient toute rouge.', 'non', '2006-06-07 10:21:29');
INSERT INTO a_pour_mot_cle VALUES (410, 19);
INSERT INTO a_pour_mot_cle VALUES (410, 6);

INSERT INTO blague VALUES (411, 'Le permis vélo', 'Un gendarme vient à l’école faire passer le permis vélo aux élèves de CM2.
— Qui peut me dire ce qu’on fait quand le feu passe à l’orange ?
Toto lève la main.
— Ça dépend, monsieur. Avec maman, on ralentit. Avec papi, on se cramponne.', 'non', '2006-06-10 20:36:13');
INSERT INTO a_pour_mot_cle VALUES (411, 21);
INSERT INTO a_pour_mot_cle VALUES (411, 2);
INSERT INTO a_pour_mot_cle VALUES (411, 7);

INSERT INTO blague VALUES (412, 'Le gendarme et la fausse note', 'Un gendarme arrête un monsieur qui sort d’une salle de concert.
— Excusez-moi, nous cherchons quelqu’un qui fabrique des faux billets. Vous n’avez rien remarqué de faux ce soir ?
— Si, la troisième note du violoniste. Mais je ne crois pas qu’il l’ait fait exprès.', 'non', '2006-06-12 14:01:17');
INSERT INTO a_pour_mot_cle VALUES (412, 21);
INSERT INTO a_pour_mot_cle VALUES (412, 14);
INSERT INTO a_pour_mot_cle VALUES (412, 15);

INSERT INTO blague VALUES (413, 'La batterie rentable', '— Alors, Toto, qu’est-ce que tu as eu pour Noël ?
— Une batterie !
— Et ça te plaît ?
— C’est le meilleur cadeau de ma vie. Le voisin me donne deux euros par jour pour que je n’en joue pas, et la voisine d’en face, trois. Bientôt, je pourrai m’acheter une trompette.', 'non', '2006-06-12 18:16:08');
INSERT INTO a_pour_mot_cle VALUES (413, 20);
INSERT INTO a_pour_mot_cle VALUES (413, 2);
INSERT INTO a_pour_mot_cle VALUES (413, 16);

INSERT INTO blague VALUES (414, 'Les enfants de l’automne et de l’hiver', 'Monsieur et Madame Tonne ont un fils qui arrive chaque année fin septembre. Comment s’appelle-t-il ?
Otto. Otto Tonne.
Leurs voisins, Monsieur et Madame Ver, ont un fils qui arrive toujours juste après lui. Comment s’appelle-t-il ?
Yves. Yves Ver.', 'non', '2006-06-14 08:00:05');
INSERT INTO a_pour_mot_cle VALUES (414, 10);
INSERT INTO a_pour_mot_cle VALUES (414, 22);
INSERT INTO a_pour_mot_cle VALUES (414, 15);

INSERT INTO blague VALUES (415, 'L’heure gagnée à vélo', 'Mon voisin va travailler à vélo. Il dit qu’il gagne une heure par jour par rapport à la voiture.
C’est vrai. Mais il reperd cette heure tous les soirs, à expliquer à tout l’immeuble combien de temps il a gagné.', 'non', '2006-06-14 20:37:04');
INSERT INTO a_pour_mot_cle VALUES (415, 17);
INSERT INTO a_pour_mot_cle VALUES (415, 16);
INSERT INTO a_pour_mot_cle VALUES (415, 9);

INSERT INTO blague VALUES (416, 'Le cahier de vacances tout neuf', '— Toto, ton cahier de vacances est exactement dans le même état qu’en juin !
— Merci, madame. J’en ai pris grand soin tout l’été.', 'non', '2006-06-15 13:07:41');
INSERT INTO a_pour_mot_cle VALUES (416, 13);
INSERT INTO a_pour_mot_cle VALUES (416, 2);
INSERT INTO a_pour_mot_cle VALUES (416, 7);

INSERT INTO blague VALUES (417, 'La musique des géologues', 'Quelle musique écoutent les géologues en travaillant ?
Du rock, pardi ! Et surtout les vieux tubes : ceux qui ont quelques millions d’années.', 'non', '2006-06-20 19:22:30');
INSERT INTO a_pour_mot_cle VALUES (417, 14);
INSERT INTO a_pour_mot_cle VALUES (417, 15);
INSERT INTO a_pour_mot_cle VALUES (417, 18);

INSERT INTO blague VALUES (418, 'Le poney en colère', 'Quand le poney se met en colère, personne ne s’inquiète. Il a beau taper du sabot et hennir très fort, il n’arrive jamais à monter sur ses grands chevaux.', 'non', '2006-06-22 07:38:33');
INSERT INTO a_pour_mot_cle VALUES (418, 1);
INSERT INTO a_pour_mot_cle VALUES (418, 15);

INSERT INTO blague VALUES (419, 'Le gendarme en carton', 'Pour faire ralentir les automobilistes, la mairie a installé un gendarme en carton grandeur nature à l’entrée du village.
Ça marche tellement bien que les voitures passent au pas et que le gendarme en carton a reçu une médaille à la fête du village.
Les vrais gendarmes de la brigade sont un peu vexés. Surtout depuis que les touristes vont lui demander leur chemin.', 'non', '2006-06-22 12:45:43');
INSERT INTO a_pour_mot_cle VALUES (419, 21);
INSERT INTO a_pour_mot_cle VALUES (419, 17);
INSERT INTO a_pour_mot_cle VALUES (419, 12);

INSERT INTO blague VALUES (420, 'L’une coupe, l’autre choisit', 'Pour éviter les histoires, maman a trouvé la règle parfaite pour le gâteau : l’une des sœurs coupe, l’autre choisit sa part.
Depuis, Clara coupe avec une règle, une équerre, un rapporteur et une loupe.
Et Léa choisit en prenant au moins dix minutes.', 'non', '2006-06-22 17:13:38');
INSERT INTO a_pour_mot_cle VALUES (420, 8);
INSERT INTO a_pour_mot_cle VALUES (420, 19);

INSERT INTO blague VALUES (421, 'Le buffet à volonté', 'Au buffet à volonté, mon oncle a fait onze allers-retours entre sa table et les plats.
Au douzième, le patron lui a apporté une chaise.
— Installez-vous directement devant les desserts, monsieur. Ça évitera les bouchons.', 'non', '2006-06-23 09:54:41');
INSERT INTO a_pour_mot_cle VALUES (421, 11);
INSERT INTO a_pour_mot_cle VALUES (421, 8);

INSERT INTO blague VALUES (422, 'Le pont de Toto', 'En cours de gymnastique, la maîtresse demande :
— Qui sait faire le pont ?
Toto lève la main tout de suite.
— Mon père, madame ! Il le fait chaque année au mois de mai, entre le jeudi et le lundi.', 'non', '2006-06-23 21:38:09');
INSERT INTO a_pour_mot_cle VALUES (422, 9);
INSERT INTO a_pour_mot_cle VALUES (422, 2);
INSERT INTO a_pour_mot_cle VALUES (422, 13);

INSERT INTO blague VALUES (423, 'L’insomnie du coureur', '— Docteur, depuis que je fais du sport, je dors très mal.
— Quel sport pratiquez-vous ?
— La course à pied.
— Et vous courez à quelle heure ?
— De trois heures à cinq heures du matin. C’est le seul moment où les trottoirs sont libres.', 'non', '2006-06-24 15:01:42');
INSERT INTO a_pour_mot_cle VALUES (423, 3);
INSERT INTO a_pour_mot_cle VALUES (423, 9);

INSERT INTO blague VALUES (424, 'Les yeux derrière la tête', '— Maman, comment tu as su que j’avais pris un biscuit ? Tu étais de dos !
— Les mamans ont des yeux derrière la tête, mon chéri.
— Alors pourquoi tu ne retrouves jamais tes lunettes ?', 'non', '2006-06-24 19:07:12');
INSERT INTO a_pour_mot_cle VALUES (424, 8);

INSERT INTO blague VALUES (425, 'L’araignée au plafond', 'Une petite araignée rentre de l’école en pleurnichant :
— Maman, la coccinelle m’a dit que j’avais une araignée au plafond !
— Et alors, ma chérie ? Dans la famille, on en a tous une. C’est même là qu’on dort.', 'non', '2006-06-24 23:40:00');
INSERT INTO a_pour_mot_cle VALUES (425, 1);
INSERT INTO a_pour_mot_cle VALUES (425, 15);
INSERT INTO a_pour_mot_cle VALUES (425, 8);

INSERT INTO blague VALUES (426, 'Toto ne sait pas où il était', 'À la rentrée, la maîtresse demande à Toto :
— Où es-tu parti en vacances cet été ?
— Je sais pas, madame.
— Comment ça, tu ne sais pas ?
— J’ai dormi pendant tout l’aller, pendant tout le retour, et entre les deux, il a plu, alors on est jamais sortis de la tente.', 'non', '2006-06-26 10:32:54');
INSERT INTO a_pour_mot_cle VALUES (426, 13);
INSERT INTO a_pour_mot_cle VALUES (426, 2);
INSERT INTO a_pour_mot_cle VALUES (426, 7);

INSERT INTO blague VALUES (427, 'Qui a commencé', '— Qui a fini l’exercice ?
Toutes les mains se lèvent.
— Parfait. Et maintenant, qui l’a commencé ?
Plus une seule main.', 'non', '2006-06-26 11:13:27');
INSERT INTO a_pour_mot_cle VALUES (427, 7);

INSERT INTO blague VALUES (428, 'Au téléphone', 'Le téléphone sonne, et c’est mon fils de quatre ans qui décroche, tout fier.
— Allô ?
— Bonjour, mon grand. Est-ce que ta maman est là ?
— Oui.
Et il raccroche.', 'non', '2006-06-27 19:11:56');
INSERT INTO a_pour_mot_cle VALUES (428, 8);

INSERT INTO blague VALUES (429, 'Le froid de canard', 'Un matin de janvier, deux promeneurs longent l’étang en soufflant sur leurs doigts.
— Brrr, il fait un froid de canard !
Sur l’eau, un canard se tourne vers sa voisine :
— Tu as entendu ? Ils nous accusent encore. Comme si c’était nous qui avions commandé l’hiver.', 'non', '2006-06-29 19:58:24');
INSERT INTO a_pour_mot_cle VALUES (429, 1);
INSERT INTO a_pour_mot_cle VALUES (429, 22);
INSERT INTO a_pour_mot_cle VALUES (429, 15);

INSERT INTO blague VALUES (430, 'Les coups au plafond', 'Le lendemain de ma soirée d’anniversaire, je croise la voisine du dessous dans l’escalier.
— Dites donc, vous n’avez pas entendu que je tapais au plafond avec mon balai, cette nuit ?
— Ne vous en faites pas, madame, ça ne nous a pas dérangés du tout : on faisait tellement de bruit qu’on n’entendait rien.', 'non', '2006-06-29 20:34:58');
INSERT INTO a_pour_mot_cle VALUES (430, 16);

INSERT INTO blague VALUES (431, 'Le H muet', '— Maîtresse, pourquoi le H est-il muet ?
— C’est une bonne question, Louise.
— Moi, je crois que personne ne l’écoutait jamais, alors il a décidé d’arrêter de parler.', 'non', '2006-07-01 23:16:11');
INSERT INTO a_pour_mot_cle VALUES (431, 7);
INSERT INTO a_pour_mot_cle VALUES (431, 15);

INSERT INTO blague VALUES (432, 'Le vent gourmand', 'Ce matin, le vent m’a pris mon chapeau. Puis mon journal. Puis mon parapluie.
Quand il a commencé à tourner autour de mon sandwich, je suis rentré à la maison.', 'non', '2006-07-02 19:39:13');
INSERT INTO a_pour_mot_cle VALUES (432, 22);
INSERT INTO a_pour_mot_cle VALUES (432, 12);

INSERT INTO blague VALUES (433, 'La voiture grise', '— Monsieur, décrivez-moi la voiture qu’on vous a volée.
— Elle est grise.
— Gris clair ? Gris foncé ?
— Ça dépend. En fait, elle est blanche, mais je devais la laver samedi.', 'non', '2006-07-04 11:54:12');
INSERT INTO a_pour_mot_cle VALUES (433, 21);
INSERT INTO a_pour_mot_cle VALUES (433, 17);

INSERT INTO blague VALUES (434, 'Papa, papa, papa', 'Un matin, bébé dit « papa » pour la toute première fois. Papa, ému aux larmes, appelle toute la famille pour annoncer la nouvelle.
Le lendemain, bébé dit aussi « papa » au chien, à l’aspirateur et au facteur.
Papa a un peu moins appelé la famille.', 'non', '2006-07-05 11:43:38');
INSERT INTO a_pour_mot_cle VALUES (434, 8);

INSERT INTO blague VALUES (435, 'Le cordonnier amoureux', 'Quel est le comble pour un cordonnier ?
C’est d’avoir attendu quarante ans avant de trouver chaussure à son pied.', 'non', '2006-07-07 10:33:35');
INSERT INTO a_pour_mot_cle VALUES (435, 20);
INSERT INTO a_pour_mot_cle VALUES (435, 6);
INSERT INTO a_pour_mot_cle VALUES (435, 15);

INSERT INTO blague VALUES (436, 'Le fils qui répète tout', 'Monsieur et Madame Quet ont un fils qui répète tout ce qu’on lui dit et qui ne porte que des chemises vertes, rouges et jaunes. Comment s’appelle-t-il ?
Pierrot. Pierrot Quet.', 'non', '2006-07-07 13:27:11');
INSERT INTO a_pour_mot_cle VALUES (436, 10);
INSERT INTO a_pour_mot_cle VALUES (436, 1);

INSERT INTO blague VALUES (437, 'Le glacier sensible', 'Quel est le comble pour un marchand de glaces ?
C’est de fondre en larmes devant un film triste.', 'non', '2006-07-08 14:59:29');
INSERT INTO a_pour_mot_cle VALUES (437, 19);
INSERT INTO a_pour_mot_cle VALUES (437, 6);
INSERT INTO a_pour_mot_cle VALUES (437, 15);

INSERT INTO blague VALUES (438, 'Le zèbre disc-jockey', 'Pourquoi le zèbre n’a-t-il jamais réussi à devenir DJ ?
Parce que tous ses disques sont rayés.', 'non', '2006-07-11 08:04:26');
INSERT INTO a_pour_mot_cle VALUES (438, 1);
INSERT INTO a_pour_mot_cle VALUES (438, 14);
INSERT INTO a_pour_mot_cle VALUES (438, 15);

INSERT INTO blague VALUES (439, 'La table avec vue', '— Je voudrais une table avec vue, s’il vous plaît.
— Toutes nos tables ont une vue, madame.
— Vraiment ? Et sur quoi ?
— Ça change toutes les deux secondes. Nous sommes dans le wagon-restaurant.', 'non', '2006-07-12 07:24:50');
INSERT INTO a_pour_mot_cle VALUES (439, 11);
INSERT INTO a_pour_mot_cle VALUES (439, 17);

INSERT INTO blague VALUES (440, 'Une excellente mémoire', 'À la réunion parents-professeurs, la maîtresse sourit à la maman de Nathan :
— Votre fils a une mémoire extraordinaire.
— Vraiment ? Pourtant, il ne retient jamais ses tables.
— Non, mais il se souvient de toutes les excuses qu’il m’a déjà données cette année. Il n’en a jamais répété une seule.', 'non', '2006-07-12 21:08:39');
INSERT INTO a_pour_mot_cle VALUES (440, 7);
INSERT INTO a_pour_mot_cle VALUES (440, 8);

INSERT INTO blague VALUES (441, 'Le mérou au téléphone', 'Le téléphone sonne au fond de l’océan. Le mérou pose ses lunettes, décroche et répond très poliment :
— À l’eau ?', 'non', '2006-07-12 21:43:29');
INSERT INTO a_pour_mot_cle VALUES (441, 15);
INSERT INTO a_pour_mot_cle VALUES (441, 1);

INSERT INTO blague VALUES (442, 'Le hamster et sa roue', 'Mon hamster court toute la nuit dans sa roue. Ce matin, à bout de souffle, il m’a demandé combien de kilomètres il restait avant d’arriver.
Je n’ai pas eu le cœur de lui dire la vérité.', 'non', '2006-07-15 19:03:15');
INSERT INTO a_pour_mot_cle VALUES (442, 1);
INSERT INTO a_pour_mot_cle VALUES (442, 12);

INSERT INTO blague VALUES (443, 'Les voisins à emporter', 'Le jour du déménagement, mon petit frère a pleuré toute la matinée. Maman a essayé de le consoler :
— Tu verras, la nouvelle maison est encore plus belle !
— Je m’en fiche, de la maison. Je voudrais qu’on emporte les voisins.
— Tu les aimais tant que ça ?
— Eux, pas trop. Mais leur trampoline, oui.', 'non', '2006-07-16 10:54:03');
INSERT INTO a_pour_mot_cle VALUES (443, 8);
INSERT INTO a_pour_mot_cle VALUES (443, 16);

INSERT INTO blague VALUES (444, 'L’âne mal garé', 'Un jour de marché, un gendarme trouve un âne attaché devant la mairie, juste sous le panneau « Stationnement interdit ».
Il sort son carnet et remplit une contravention.
— Vous ne pouvez pas faire ça, proteste le fermier, il n’a même pas d’essuie-glace !
— Aucun problème, répond le gendarme en coinçant délicatement le papier dans la queue de l’âne. Ça, c’est un essuie-mouches.', 'non', '2006-07-17 13:02:21');
INSERT INTO a_pour_mot_cle VALUES (444, 21);
INSERT INTO a_pour_mot_cle VALUES (444, 1);

INSERT INTO blague VALUES (445, 'Le fils au chœur', 'Monsieur et Madame Emble ont un fils qui ne chante jamais en solo : il attend toujours que tout le monde le rejoigne. Comment s’appelle-t-il ?
Hans. Hans Emble.', 'non', '2006-07-19 09:15:23');
INSERT INTO a_pour_mot_cle VALUES (445, 10);
INSERT INTO a_pour_mot_cle VALUES (445, 14);

INSERT INTO blague VALUES (446, 'Le bain du professeur de physique', 'Pourquoi le professeur de physique prend-il un bain tous les soirs ?
Pour vérifier que le principe d’Archimède fonctionne toujours.', 'non', '2006-07-19 10:41:57');
INSERT INTO a_pour_mot_cle VALUES (446, 18);
INSERT INTO a_pour_mot_cle VALUES (446, 12);

INSERT INTO blague VALUES (447, 'Les escargots du menu', '— Vous avez des escargots ?
— Bien sûr, monsieur.
— Parfait, apportez-m’en une douzaine.
— Tout de suite, monsieur. Ils arrivent… d’ici une petite heure.', 'non', '2006-07-20 09:13:09');
INSERT INTO a_pour_mot_cle VALUES (447, 11);
INSERT INTO a_pour_mot_cle VALUES (447, 1);

INSERT INTO blague VALUES (448, 'Les vaches et les rediffusions', 'Deux vaches s’ennuient dans leur pré.
— On va regarder passer les trains ?
— Encore ? Le 7 h 40, le 9 h 15, le 11 h 02… Ce sont toujours les mêmes. Il n’y a que des rediffusions.', 'non', '2006-07-23 15:58:18');
INSERT INTO a_pour_mot_cle VALUES (448, 1);
INSERT INTO a_pour_mot_cle VALUES (448, 17);
INSERT INTO a_pour_mot_cle VALUES (448, 12);

INSERT INTO blague VALUES (449, 'Il fait ses nuits', '— Votre bébé fait-il ses nuits ?
— Oh oui, les siennes, il les fait très bien.
— Alors où est le problème ?
— Ce sont les nôtres qu’il défait.', 'non', '2006-07-24 12:25:20');
INSERT INTO a_pour_mot_cle VALUES (449, 8);

INSERT INTO blague VALUES (450, 'La marmotte qui dort mal', 'Une marmotte, les yeux cernés, consulte un médecin.
— Docteur, ça ne va pas du tout. Je dors comme un humain.
— C’est-à-dire ?
— Je me réveille quatre fois par nuit pour regarder l’heure, et le matin, je suis de mauvaise humeur.', 'non', '2006-07-26 11:25:01');
INSERT INTO a_pour_mot_cle VALUES (450, 1);
INSERT INTO a_pour_mot_cle VALUES (450, 3);

INSERT INTO blague VALUES (451, 'La formule de l’eau', '— Toto, quelle est la formule de l’eau ?
— H, I, J, K, L, M, N, O, maîtresse.
— Mais qu’est-ce que tu racontes ?
— Hier, vous nous avez dit que c’était de H à O.', 'non', '2006-07-26 19:02:59');
INSERT INTO a_pour_mot_cle VALUES (451, 18);
INSERT INTO a_pour_mot_cle VALUES (451, 2);
INSERT INTO a_pour_mot_cle VALUES (451, 7);

INSERT INTO blague VALUES (452, 'L’assistant vocal attentionné', 'J’ai demandé à mon assistant vocal de veiller sur mon sommeil.
À trois heures du matin, il m’a réveillé pour vérifier que je dormais bien.', 'non', '2018-11-05 07:48:16');
INSERT INTO a_pour_mot_cle VALUES (452, 5);
INSERT INTO a_pour_mot_cle VALUES (452, 12);

INSERT INTO blague VALUES (453, 'La pieuvre en retard', 'Pourquoi la pieuvre arrive-t-elle tous les matins en retard à l’école ?
Parce que le temps d’enfiler les huit manches de son pull, la sonnerie a déjà retenti.', 'non', '2006-08-04 09:55:31');
INSERT INTO a_pour_mot_cle VALUES (453, 1);
INSERT INTO a_pour_mot_cle VALUES (453, 6);
INSERT INTO a_pour_mot_cle VALUES (453, 7);

INSERT INTO blague VALUES (454, 'La clé de sol', 'Pourquoi le musicien ne reste-t-il jamais enfermé dehors ?
Parce qu’il a toujours sa clé de sol sur lui.', 'non', '2006-08-08 14:54:55');
INSERT INTO a_pour_mot_cle VALUES (454, 6);
INSERT INTO a_pour_mot_cle VALUES (454, 14);

INSERT INTO blague VALUES (455, 'Le tournesol et le torticolis', 'Le tournesol passe ses journées à suivre le soleil, de l’est jusqu’à l’ouest. Un soir, il consulte le médecin pour un torticolis.
Le médecin lui prescrit trois jours de pluie.', 'non', '2006-08-08 23:30:09');
INSERT INTO a_pour_mot_cle VALUES (455, 22);
INSERT INTO a_pour_mot_cle VALUES (455, 3);
INSERT INTO a_pour_mot_cle VALUES (455, 12);

INSERT INTO blague VALUES (456, 'Le gardien de but', 'Le gardien de notre équipe de foot est incroyable : il arrête tout. Les ballons, les pigeons, les querelles entre joueurs… La seule chose qu’il n’arrête jamais, c’est de parler pendant le match.', 'non', '2006-08-09 08:28:31');
INSERT INTO a_pour_mot_cle VALUES (456, 9);

INSERT INTO blague VALUES (457, 'Le canoë en famille', 'Pendant les vacances, papa et maman ont loué un canoë.
Papa pagayait à gauche parce qu’il voulait voir la cascade. Maman pagayait à droite parce qu’elle voulait voir le vieux moulin.
Au bout d’une heure, ils avaient vu quarante fois le même caillou.', 'non', '2006-08-11 10:34:26');
INSERT INTO a_pour_mot_cle VALUES (457, 17);
INSERT INTO a_pour_mot_cle VALUES (457, 13);
INSERT INTO a_pour_mot_cle VALUES (457, 8);

INSERT INTO blague VALUES (458, 'Le bouillon de la piscine', 'Mon cousin apprend à nager. Il dit que la piscine, c’est comme la cantine : il n’y a qu’un seul plat au menu.
— Lequel ?
— Le bouillon. J’en bois un à chaque longueur.', 'non', '2006-08-11 12:41:26');
INSERT INTO a_pour_mot_cle VALUES (458, 9);
INSERT INTO a_pour_mot_cle VALUES (458, 19);
INSERT INTO a_pour_mot_cle VALUES (458, 15);

INSERT INTO blague VALUES (459, 'Le pot de colle', '— Docteur, je me prends pour un pot de colle.
— Depuis quand ?
— Je ne sais pas. Mais maintenant que je vous ai trouvé, je ne vous lâche plus.', 'non', '2006-08-13 13:51:19');
INSERT INTO a_pour_mot_cle VALUES (459, 3);
INSERT INTO a_pour_mot_cle VALUES (459, 12);

INSERT INTO blague VALUES (460, 'Une portion minuscule', 'Dans un restaurant très chic, le serveur pose devant un client une assiette immense avec, au milieu, un tout petit carré de légumes.
— C’est l’entrée ?
— Non, monsieur, c’est le plat principal.
— Alors où est l’entrée ?
— Derrière vous, monsieur. C’est la porte.', 'non', '2006-08-15 13:58:23');
INSERT INTO a_pour_mot_cle VALUES (460, 11);
INSERT INTO a_pour_mot_cle VALUES (460, 15);

INSERT INTO blague VALUES (461, 'La bonne réponse', 'À six heures du matin, sur une petite route de campagne, un gendarme fait signe à une voiture de s’arrêter.
— Bonjour, monsieur. Vous savez pourquoi je vous arrête ?
— Parce que je suis le seul sur la route, et qu’il fallait bien arrêter quelqu’un ?', 'non', '2006-08-16 15:35:45');
INSERT INTO a_pour_mot_cle VALUES (461, 21);
INSERT INTO a_pour_mot_cle VALUES (461, 17);

INSERT INTO blague VALUES (462, 'Le camembert bavard', 'Pourquoi le camembert ne sait-il pas garder un secret ?
Parce que, pour la moindre petite histoire, il en fait tout un fromage.', 'non', '2006-08-17 21:04:09');
INSERT INTO a_pour_mot_cle VALUES (462, 6);
INSERT INTO a_pour_mot_cle VALUES (462, 19);
INSERT INTO a_pour_mot_cle VALUES (462, 15);

INSERT INTO blague VALUES (463, 'La citrouille géante de papi', 'Cet automne, papi a fait pousser une citrouille si énorme qu’il a fallu appeler tous les voisins pour la rouler jusqu’à la maison.
Mamie en a fait de la soupe. Nous en mangeons depuis le mois d’octobre.
Hier, papi a annoncé fièrement qu’il avait gardé les graines pour l’année prochaine.', 'non', '2006-08-24 07:23:15');
INSERT INTO a_pour_mot_cle VALUES (463, 22);
INSERT INTO a_pour_mot_cle VALUES (463, 8);
INSERT INTO a_pour_mot_cle VALUES (463, 16);

INSERT INTO blague VALUES (464, 'Dormir tout le cours', '— Qui sait ce que veut dire « hiberner » ?
— C’est quand l’ours dort tout l’hiver, madame.
— Parfait. Et comment appelle-t-on un élève qui dort pendant tout le cours de sciences ?
— Un ours, madame ?
— Non, Hugo. Un élève qui viendra rattraper son heure mercredi.', 'non', '2006-08-24 12:37:16');
INSERT INTO a_pour_mot_cle VALUES (464, 7);
INSERT INTO a_pour_mot_cle VALUES (464, 1);

INSERT INTO blague VALUES (465, 'La seule bonne réponse', 'Toto rentre de l’école, tout fier :
— Papa, la maîtresse a posé une question et j’étais le seul de la classe à pouvoir répondre !
— Bravo, mon grand ! Quelle était la question ?
— « Qui n’a pas rendu son devoir de géographie ? »', 'non', '2006-08-26 13:09:16');
INSERT INTO a_pour_mot_cle VALUES (465, 2);
INSERT INTO a_pour_mot_cle VALUES (465, 7);

INSERT INTO blague VALUES (466, 'Le papier de tante Hélène', 'Chez nous, à Noël, ouvrir les cadeaux prend des heures. Pas à cause des cadeaux : à cause de tante Hélène, qui récupère chaque papier, le défroisse, le plie en quatre et le range pour l’année suivante.
Cette année, j’ai reconnu le papier de mon cadeau. C’était celui de mes cinq ans. J’en ai trente-deux.', 'non', '2006-08-26 19:50:02');
INSERT INTO a_pour_mot_cle VALUES (466, 20);
INSERT INTO a_pour_mot_cle VALUES (466, 8);

INSERT INTO blague VALUES (467, 'Le stand de limonade', 'Deux enfants ont installé un stand de limonade devant leur portail. Un gendarme s’arrête, l’air très sérieux.
— Bonjour, les enfants. Vous avez une autorisation pour ce commerce ?
— Oui, monsieur : celle de maman.
— Elle est écrite ?
— Non, elle est criée. Vous voulez l’entendre ?
— Non, non… Je vais plutôt vous prendre un verre. Et un pour mon collègue.', 'non', '2006-08-27 17:20:19');
INSERT INTO a_pour_mot_cle VALUES (467, 21);
INSERT INTO a_pour_mot_cle VALUES (467, 8);

INSERT INTO blague VALUES (468, 'Le bonhomme de neige fatigué', 'Un bonhomme de neige entre chez le médecin.
— Docteur, depuis trois jours, j’ai chaud, je transpire et je perds du poids à vue d’œil.
— Ce n’est pas une maladie, monsieur. C’est le printemps.', 'non', '2006-08-30 09:53:01');
INSERT INTO a_pour_mot_cle VALUES (468, 3);
INSERT INTO a_pour_mot_cle VALUES (468, 22);
INSERT INTO a_pour_mot_cle VALUES (468, 12);

INSERT INTO blague VALUES (469, 'La girouette chez le docteur', '— Docteur, depuis quelque temps, j’ai l’impression d’être une girouette.
— Depuis quand, exactement ?
— Ça dépend du vent.', 'non', '2006-08-30 15:30:26');
INSERT INTO a_pour_mot_cle VALUES (469, 3);
INSERT INTO a_pour_mot_cle VALUES (469, 22);
INSERT INTO a_pour_mot_cle VALUES (469, 12);

INSERT INTO blague VALUES (470, 'La note du violoniste', 'À la fin du repas, le violoniste lève la main :
— La note, s’il vous plaît !
Le serveur, qui joue du violoncelle le week-end, s’approche et chante un la parfait.
— Voilà, monsieur. Et pour l’addition, ce sera vingt-deux euros.', 'non', '2006-09-02 07:05:14');
INSERT INTO a_pour_mot_cle VALUES (470, 11);
INSERT INTO a_pour_mot_cle VALUES (470, 14);
INSERT INTO a_pour_mot_cle VALUES (470, 15);

INSERT INTO blague VALUES (471, 'Le carton divers', 'Pour déménager, la famille a rempli trente-deux cartons, tous bien étiquetés : « cuisine », « salle de bains », « chambre des enfants »…
Un an plus tard, tout est rangé. Sauf le carton marqué « divers », que personne n’ose ouvrir.
Papa dit que ce n’est pas grave : pour le prochain déménagement, il est déjà prêt.', 'non', '2006-09-02 17:48:00');
INSERT INTO a_pour_mot_cle VALUES (471, 8);

INSERT INTO blague VALUES (472, 'La photo de famille', 'Pour la photo du mariage de cousine Julie, il a fallu dix minutes pour placer tout le monde, cinq pour faire sourire le petit dernier, et une seule seconde à papi pour fermer les yeux au moment du déclic.', 'non', '2006-09-04 22:03:01');
INSERT INTO a_pour_mot_cle VALUES (472, 8);
INSERT INTO a_pour_mot_cle VALUES (472, 20);

INSERT INTO blague VALUES (473, 'La prime dédicacée', 'Cette année, notre patron nous a offert une prime exceptionnelle : une photo de lui, dédicacée.
Il nous a promis que l’an prochain, si nous travaillons bien, il y aurait aussi le cadre.', 'non', '2006-09-05 08:26:40');
INSERT INTO a_pour_mot_cle VALUES (473, 4);
INSERT INTO a_pour_mot_cle VALUES (473, 20);

INSERT INTO blague VALUES (474, 'L’excuse du trompettiste', 'Pourquoi le joueur de trompette ne se sent-il jamais coupable ?
Parce que dès qu’il joue faux, il explique au chef : « Ce n’est pas moi, c’est la trompette qui s’est trompée. »', 'non', '2006-09-09 18:30:44');
INSERT INTO a_pour_mot_cle VALUES (474, 14);
INSERT INTO a_pour_mot_cle VALUES (474, 15);

INSERT INTO blague VALUES (475, 'Impossible de mentir au radiologue', 'Pourquoi est-il inutile de mentir à un radiologue ?
Parce qu’il voit tout de suite à travers vous.', 'non', '2006-09-10 12:23:26');
INSERT INTO a_pour_mot_cle VALUES (475, 3);
INSERT INTO a_pour_mot_cle VALUES (475, 6);

INSERT INTO blague VALUES (476, 'Les lacets de la route du col', 'Que répond la route de montagne quand on lui demande si elle est prête pour l’arrivée des cyclistes ?
« Presque ! Il me reste juste trente lacets à faire. »', 'non', '2006-09-15 20:40:59');
INSERT INTO a_pour_mot_cle VALUES (476, 17);
INSERT INTO a_pour_mot_cle VALUES (476, 22);
INSERT INTO a_pour_mot_cle VALUES (476, 15);

INSERT INTO blague VALUES (477, 'L’école qui passe devant', 'La maîtresse explique que la Terre tourne sur elle-même en vingt-quatre heures.
Toto lève le doigt :
— Maîtresse, si la Terre tourne, pourquoi est-ce que je dois courir le matin ? Je n’aurais qu’à rester sur le trottoir et attendre que l’école passe devant chez moi.', 'non', '2006-09-16 10:43:01');
INSERT INTO a_pour_mot_cle VALUES (477, 2);
INSERT INTO a_pour_mot_cle VALUES (477, 7);
INSERT INTO a_pour_mot_cle VALUES (477, 18);

INSERT INTO blague VALUES (478, 'Les rugbymen curieux', 'Pourquoi les joueurs de rugby sont-ils toujours au courant de tout ?
Parce qu’ils adorent les mêlées, et qu’ils se mêlent de tout.', 'non', '2006-09-17 13:18:06');
INSERT INTO a_pour_mot_cle VALUES (478, 9);
INSERT INTO a_pour_mot_cle VALUES (478, 15);

INSERT INTO blague VALUES (479, 'Les trains sans orientation', 'Pourquoi les trains n’ont-ils jamais besoin d’un conseiller d’orientation ?
Parce qu’ils ont trouvé leur voie depuis longtemps.', 'non', '2006-09-17 14:11:11');
INSERT INTO a_pour_mot_cle VALUES (479, 17);
INSERT INTO a_pour_mot_cle VALUES (479, 6);
INSERT INTO a_pour_mot_cle VALUES (479, 15);

INSERT INTO blague VALUES (480, 'Beaucoup d’imagination', '— Emma, il y a plus de fautes que de mots dans ta dictée !
— C’est parce que j’ai beaucoup d’imagination, madame.', 'non', '2006-09-17 18:51:17');
INSERT INTO a_pour_mot_cle VALUES (480, 7);

INSERT INTO blague VALUES (481, 'Le vœu raté', '— Alors, ma puce, tu as fait quel vœu en soufflant tes bougies ?
— Je ne peux pas le dire, papa, sinon il ne se réalise pas.
— Allez, rien qu’à moi !
— Bon… J’avais souhaité que personne ne me demande mon vœu. Voilà, c’est raté.', 'non', '2006-09-19 17:25:06');
INSERT INTO a_pour_mot_cle VALUES (481, 20);
INSERT INTO a_pour_mot_cle VALUES (481, 8);

INSERT INTO blague VALUES (482, 'La pilote de course', 'Monsieur et Madame Érateur ont une fille pilote de course qui appuie toujours à fond sur la pédale de droite. Comment s’appelle-t-elle ?
Axelle. Axelle Érateur.', 'non', '2006-09-20 09:53:26');
INSERT INTO a_pour_mot_cle VALUES (482, 10);
INSERT INTO a_pour_mot_cle VALUES (482, 17);

INSERT INTO blague VALUES (483, 'Le magicien sans amis', 'Pourquoi le magicien n’a-t-il plus un seul ami ?
Parce qu’à chaque rendez-vous, il leur pose un lapin.', 'non', '2006-09-21 16:43:06');
INSERT INTO a_pour_mot_cle VALUES (483, 15);
INSERT INTO a_pour_mot_cle VALUES (483, 1);

INSERT INTO blague VALUES (484, 'L’imprimante qui digère', 'L’imprimante du bureau affiche depuis ce matin : « Bourrage papier ».
Le stagiaire lui a apporté une tisane pour l’aider à digérer.', 'non', '2006-09-21 17:04:12');
INSERT INTO a_pour_mot_cle VALUES (484, 5);
INSERT INTO a_pour_mot_cle VALUES (484, 4);

INSERT INTO blague VALUES (485, 'Le lapin et les carottes', 'Pourquoi le lapin a-t-il de si grandes oreilles ?
Pour entendre les carottes pousser dans le potager du voisin.', 'non', '2006-09-21 18:18:55');
INSERT INTO a_pour_mot_cle VALUES (485, 6);
INSERT INTO a_pour_mot_cle VALUES (485, 1);
INSERT INTO a_pour_mot_cle VALUES (485, 22);

INSERT INTO blague VALUES (486, 'La fille des Age', 'Monsieur et Madame Age ont une fille qui passe son samedi à la mairie en robe blanche, avec des pétales de roses dans les cheveux. Comment s’appelle-t-elle ?
Marie. Marie Age.', 'non', '2006-09-22 09:59:30');
INSERT INTO a_pour_mot_cle VALUES (486, 10);
INSERT INTO a_pour_mot_cle VALUES (486, 20);

INSERT INTO blague VALUES (487, 'Le fils des sommets', 'Monsieur et Madame De Haute-Montagne ont un fils qui emmène les alpinistes jusqu’aux sommets, encordés derrière lui. Comment s’appelle-t-il ?
Guy. Guy De Haute-Montagne.', 'non', '2006-09-22 17:52:15');
INSERT INTO a_pour_mot_cle VALUES (487, 10);
INSERT INTO a_pour_mot_cle VALUES (487, 22);

INSERT INTO blague VALUES (488, 'Le retard compensé', '— Morel, vous arrivez en retard tous les matins !
— Oui, monsieur, mais je compense : je pars en avance tous les soirs.', 'non', '2006-09-22 23:07:09');
INSERT INTO a_pour_mot_cle VALUES (488, 4);

INSERT INTO blague VALUES (489, 'Le sommet et le parking', 'Après six heures de marche et des ampoules plein les pieds, nous arrivons enfin au sommet. Papa lève les bras et crie victoire.
Derrière la croix, il y a un panneau : « Parking, restaurant, toilettes ».
Une famille en sandales nous demande si nous voulons une part de tarte.', 'non', '2006-09-23 21:11:29');
INSERT INTO a_pour_mot_cle VALUES (489, 22);
INSERT INTO a_pour_mot_cle VALUES (489, 13);
INSERT INTO a_pour_mot_cle VALUES (489, 8);

INSERT INTO blague VALUES (490, 'Le fils de l’orchestre', 'Monsieur et Madame Harmonique ont un fils qui joue du violon dans le plus grand orchestre de la ville. Comment s’appelle-t-il ?
Phil. Phil Harmonique.', 'non', '2006-09-25 07:25:46');
INSERT INTO a_pour_mot_cle VALUES (490, 10);
INSERT INTO a_pour_mot_cle VALUES (490, 14);

INSERT INTO blague VALUES (491, 'Le poulet à la braise', '— Mademoiselle, mon poulet est complètement noir !
— C’est la spécialité de la maison, monsieur : le poulet à la braise.
— À la braise ? On dirait plutôt qu’il en est devenu une.', 'non', '2006-09-27 12:33:52');
INSERT INTO a_pour_mot_cle VALUES (491, 11);
INSERT INTO a_pour_mot_cle VALUES (491, 19);

INSERT INTO blague VALUES (492, 'Le maquillage à la fraise', '— Qui a mangé le dernier yaourt ?
— Pas moi !
— Tu as de la fraise tout autour de la bouche.
— Ce n’est pas de la fraise, maman, c’est du maquillage.
— Du maquillage à la fraise ?
— Oui, c’est la nouvelle mode. Tout le monde en met.', 'non', '2006-09-27 19:15:48');
INSERT INTO a_pour_mot_cle VALUES (492, 8);
INSERT INTO a_pour_mot_cle VALUES (492, 19);

INSERT INTO blague VALUES (493, 'Le téléphone qui aime le suspense', 'Mon téléphone a le sens du spectacle. Il attend toujours que je sois perdu dans une ville inconnue, sous la pluie, pour afficher : « Batterie faible ».', 'non', '2006-09-28 14:59:44');
INSERT INTO a_pour_mot_cle VALUES (493, 5);
INSERT INTO a_pour_mot_cle VALUES (493, 13);

INSERT INTO blague VALUES (494, 'La baguette en laisse', 'Dans la rue, un monsieur promène une baguette de pain au bout d’une laisse.
— Pourquoi vous la promenez comme ça ?
— Si je la laisse seule à la maison toute la journée, elle devient rassie.', 'non', '2006-09-28 17:14:24');
INSERT INTO a_pour_mot_cle VALUES (494, 12);
INSERT INTO a_pour_mot_cle VALUES (494, 19);

INSERT INTO blague VALUES (495, 'L’hirondelle de février', 'Une hirondelle revient d’Afrique au tout début du mois de février. Elle se pose sur un fil électrique, regarde à gauche, à droite : personne. Il neige.
Elle remonte son écharpe et soupire :
— Bon. Une hirondelle ne fait pas le printemps. Je vais attendre les copines.', 'non', '2006-09-29 14:36:47');
INSERT INTO a_pour_mot_cle VALUES (495, 1);
INSERT INTO a_pour_mot_cle VALUES (495, 22);
INSERT INTO a_pour_mot_cle VALUES (495, 15);

INSERT INTO blague VALUES (496, 'Le mot de passe incorrect', 'Mamie a choisi le mot de passe « incorrect ».
Comme ça, quand elle l’oublie, l’ordinateur le lui rappelle tout seul : « Votre mot de passe est incorrect. »', 'non', '2006-10-02 10:19:58');
INSERT INTO a_pour_mot_cle VALUES (496, 5);
INSERT INTO a_pour_mot_cle VALUES (496, 8);

INSERT INTO blague VALUES (497, 'Le menuisier chanceux', 'Pourquoi les menuisiers ont-ils toujours de la chance au travail ?
Parce qu’ils touchent du bois toute la journée.', 'non', '2006-10-03 17:55:51');
INSERT INTO a_pour_mot_cle VALUES (497, 4);
INSERT INTO a_pour_mot_cle VALUES (497, 6);
INSERT INTO a_pour_mot_cle VALUES (497, 15);

INSERT INTO blague VALUES (498, 'L’astronaute pressé', 'Pourquoi l’astronaute est-il revenu sur Terre deux heures seulement après son départ ?
La Lune était fermée pour inventaire. Sur la porte, il y avait une pancarte : « Réouverture au prochain croissant ».', 'non', '2006-10-04 15:33:09');
INSERT INTO a_pour_mot_cle VALUES (498, 12);
INSERT INTO a_pour_mot_cle VALUES (498, 18);

INSERT INTO blague VALUES (499, 'Les paroles gelées de janvier', 'L’hiver dernier, dans notre village, il faisait si froid que les paroles gelaient en sortant de la bouche. On les voyait tomber par terre comme des grêlons.
Au printemps, tout a dégelé d’un coup. Pendant une semaine, on a entendu dans les rues toutes les chamailleries du mois de janvier.', 'non', '2006-10-05 20:59:47');
INSERT INTO a_pour_mot_cle VALUES (499, 22);
INSERT INTO a_pour_mot_cle VALUES (499, 12);

INSERT INTO blague VALUES (500, 'Le bateau bavard', 'Que dit un bateau quand il retrouve son port après un long voyage ?
« Alors, quai de neuf ? »', 'non', '2006-10-07 13:05:10');
INSERT INTO a_pour_mot_cle VALUES (500, 17);
INSERT INTO a_pour_mot_cle VALUES (500, 15);
INSERT INTO a_pour_mot_cle VALUES (500, 6);

INSERT INTO blague VALUES (501, 'Il plut à tout le monde', '— Quel est le passé simple du verbe « plaire » ?
— Il plut, monsieur.
— Très bien. Et celui du verbe « pleuvoir » ?
— Il plut aussi.
— Exact.
— C’est bizarre : ça veut dire qu’autrefois, la pluie plaisait à tout le monde ?', 'non', '2006-10-08 13:50:37');
INSERT INTO a_pour_mot_cle VALUES (501, 7);
INSERT INTO a_pour_mot_cle VALUES (501, 15);
INSERT INTO a_pour_mot_cle VALUES (501, 22);

INSERT INTO blague VALUES (502, 'Les fleurs du philosophe', 'Quelle est la fleur préférée des philosophes ?
La pensée.
Et celle des parents ?
Le souci.', 'non', '2006-10-09 09:47:15');
INSERT INTO a_pour_mot_cle VALUES (502, 6);
INSERT INTO a_pour_mot_cle VALUES (502, 22);
INSERT INTO a_pour_mot_cle VALUES (502, 8);

INSERT INTO blague VALUES (503, 'La tente qui ne rentre plus', 'Au camping, papa a monté la tente en dix minutes, sans même lire la notice. Le jour du départ, il a mis trois heures à la replier. Elle n’est jamais rentrée dans son sac : elle voyage maintenant sur le toit de la voiture, avec les vélos.', 'non', '2006-10-09 14:59:03');
INSERT INTO a_pour_mot_cle VALUES (503, 13);
INSERT INTO a_pour_mot_cle VALUES (503, 8);

INSERT INTO blague VALUES (504, 'La fille qui soigne les chats', 'Monsieur et Madame Érinaire ont une fille qui soigne tous les chats du quartier, vaccine les lapins et rassure les perruches. Comment s’appelle-t-elle ?
Yvette. Yvette Érinaire.', 'non', '2006-10-12 10:19:15');
INSERT INTO a_pour_mot_cle VALUES (504, 10);
INSERT INTO a_pour_mot_cle VALUES (504, 1);

INSERT INTO blague VALUES (505, 'La consigne deux fois', '— Madame, je n’ai pas compris la consigne.
— Relis-la tranquillement, Maxime.
Deux minutes plus tard :
— Ça y est, je l’ai relue.
— Et alors ?
— Alors maintenant, je ne la comprends pas deux fois.', 'non', '2006-10-12 19:56:38');
INSERT INTO a_pour_mot_cle VALUES (505, 7);

INSERT INTO blague VALUES (506, 'L’inconnue de septembre', '— Nathan, viens résoudre cette équation au tableau. Il faut trouver x.
— Monsieur, on cherche x depuis la rentrée.
— Oui, et alors ?
— Alors il serait peut-être temps d’appeler ses parents.', 'non', '2006-10-14 16:11:40');
INSERT INTO a_pour_mot_cle VALUES (506, 7);

INSERT INTO blague VALUES (507, 'Le téléphone à roue', '— Papi, pourquoi ton téléphone a une roue ?
— C’est pour composer le numéro.
— Ah bon ? Moi, je croyais qu’il fallait le faire rouler jusque chez la personne.', 'non', '2006-10-16 14:41:40');
INSERT INTO a_pour_mot_cle VALUES (507, 5);
INSERT INTO a_pour_mot_cle VALUES (507, 8);

INSERT INTO blague VALUES (508, 'La star du goûter', 'Mon petit cousin joue au football depuis un an. Il n’a pas encore touché le ballon pendant un match.
Mais au goûter d’après-match, personne ne lui arrive à la cheville : trois parts de gâteau en quarante secondes.', 'non', '2006-10-16 18:59:28');
INSERT INTO a_pour_mot_cle VALUES (508, 9);
INSERT INTO a_pour_mot_cle VALUES (508, 19);

INSERT INTO blague VALUES (509, 'Le gîte très calme', '— Alors, ce gîte à la campagne, c’était calme ?
— Très calme. À part le coq à cinq heures, les cloches de l’église à six heures et le tracteur du voisin à sept heures.
— Et la nuit ?
— La nuit, c’était le concert des grenouilles.', 'non', '2006-10-18 16:54:53');
INSERT INTO a_pour_mot_cle VALUES (509, 13);
INSERT INTO a_pour_mot_cle VALUES (509, 22);
INSERT INTO a_pour_mot_cle VALUES (509, 1);

INSERT INTO blague VALUES (510, 'La fausse surprise', 'Pour les quarante ans de papa, on lui a préparé une fête surprise : vingt invités cachés dans le salon, les lumières éteintes, le gâteau prêt.
À sept heures, la porte s’ouvre. On allume, et tout le monde crie « Surprise ! ».
C’était le voisin, qui venait rapporter la perceuse.
Il a été très touché. Il a soufflé les bougies, et il est reparti avec la moitié du gâteau.', 'non', '2006-10-20 22:14:45');
INSERT INTO a_pour_mot_cle VALUES (510, 20);
INSERT INTO a_pour_mot_cle VALUES (510, 16);

INSERT INTO blague VALUES (511, 'Toto et la note do', '— Toto, peux-tu me dire où se trouve le sol sur la portée ?
— Sur la deuxième ligne, maîtresse.
— Très bien ! Et le do ?
— Derrière le ventre, comme tout le monde.', 'non', '2006-10-21 23:35:26');
INSERT INTO a_pour_mot_cle VALUES (511, 2);
INSERT INTO a_pour_mot_cle VALUES (511, 14);
INSERT INTO a_pour_mot_cle VALUES (511, 15);

INSERT INTO blague VALUES (512, 'Le cartable de dix kilos', '— Docteur, Toto a mal au dos depuis la rentrée.
Le médecin soulève le cartable de Toto et manque de tomber.
— Dix kilos ! Mais qu’est-ce que tu transportes là-dedans ?
— Tous mes livres. Comme ça, je n’ai pas besoin de choisir ceux que je n’ouvrirai pas.', 'non', '2006-10-22 17:54:19');
INSERT INTO a_pour_mot_cle VALUES (512, 3);
INSERT INTO a_pour_mot_cle VALUES (512, 2);
INSERT INTO a_pour_mot_cle VALUES (512, 7);

INSERT INTO blague VALUES (513, 'Le vœu de mon petit frère', 'Pour ses six ans, mon petit frère a soufflé ses bougies si fort que la moitié de la crème est partie avec.
— Fais un vœu, lui dit maman.
— C’est fait : un deuxième gâteau.', 'non', '2006-10-25 17:13:48');
INSERT INTO a_pour_mot_cle VALUES (513, 20);
INSERT INTO a_pour_mot_cle VALUES (513, 8);
INSERT INTO a_pour_mot_cle VALUES (513, 19);

INSERT INTO blague VALUES (514, 'Le cycliste fier', 'Un gendarme arrête un cycliste.
— Vous savez à quelle vitesse vous rouliez ?
— Non, mais si c’était trop vite, pourriez-vous me faire un certificat ? C’est la première fois que je double mon petit frère en trottinette.', 'non', '2006-10-27 21:26:44');
INSERT INTO a_pour_mot_cle VALUES (514, 21);
INSERT INTO a_pour_mot_cle VALUES (514, 9);

INSERT INTO blague VALUES (515, 'Le premier vol de Toto', 'Toto prend l’avion pour la première fois. Collé au hublot, il s’émerveille :
— Papa ! Regarde comme les gens sont petits, vus d’en haut !
— Ce sont des fourmis, Toto. On roule encore sur la piste.', 'non', '2006-10-28 10:51:08');
INSERT INTO a_pour_mot_cle VALUES (515, 17);
INSERT INTO a_pour_mot_cle VALUES (515, 2);
INSERT INTO a_pour_mot_cle VALUES (515, 13);

INSERT INTO blague VALUES (516, 'L’agent dans les bouchons', 'Quel est le comble pour un agent de la circulation ?
C’est de passer sa journée à faire avancer les voitures, et de rester coincé deux heures dans les bouchons en rentrant chez lui.', 'non', '2006-10-29 16:36:48');
INSERT INTO a_pour_mot_cle VALUES (516, 6);
INSERT INTO a_pour_mot_cle VALUES (516, 21);
INSERT INTO a_pour_mot_cle VALUES (516, 17);

INSERT INTO blague VALUES (517, 'Métro, bouleau, dodo', 'Un bûcheron de la banlieue parisienne résume sa vie en trois mots : « Métro, bouleau, dodo. »', 'non', '2006-10-29 22:09:58');
INSERT INTO a_pour_mot_cle VALUES (517, 22);
INSERT INTO a_pour_mot_cle VALUES (517, 15);
INSERT INTO a_pour_mot_cle VALUES (517, 4);

INSERT INTO blague VALUES (518, 'Trois lettres au Père Noël', 'Toto écrit sa lettre au Père Noël, puis il la recopie deux fois avec soin.
— Pourquoi trois lettres, Toto ? demande sa maman.
— Une pour le Père Noël, une pour mamie et une pour papi. Je ne sais toujours pas lequel des trois lit vraiment le courrier, alors je ne prends pas de risque.', 'non', '2006-11-02 13:37:56');
INSERT INTO a_pour_mot_cle VALUES (518, 2);
INSERT INTO a_pour_mot_cle VALUES (518, 20);
INSERT INTO a_pour_mot_cle VALUES (518, 8);

INSERT INTO blague VALUES (519, 'Le client pressé', '— Je suis très pressé aujourd’hui. Qu’est-ce que vous me conseillez ?
— Un autre restaurant, monsieur.', 'non', '2006-11-02 17:15:03');
INSERT INTO a_pour_mot_cle VALUES (519, 11);

INSERT INTO blague VALUES (520, 'Le code de l’interphone', '— Maman, comment le Père Noël va-t-il faire pour entrer ? On vit au septième étage, et on n’a même pas de cheminée !
— Ne t’inquiète pas, il a le code de l’interphone.
— Et qui le lui a donné ?
— La voisine du rez-de-chaussée. Elle le donne à tout le monde.', 'non', '2006-11-04 20:43:11');
INSERT INTO a_pour_mot_cle VALUES (520, 20);
INSERT INTO a_pour_mot_cle VALUES (520, 8);
INSERT INTO a_pour_mot_cle VALUES (520, 16);

INSERT INTO blague VALUES (521, 'Papi contre le correcteur', 'Papi a découvert le correcteur d’orthographe. Depuis, il fait exprès des fautes dans ses courriels « pour voir si la machine suit ». Hier, il a tapé « aurevoire », et l’ordinateur l’a corrigé en une seconde. Papi a grommelé : « Celui-là, il a dû copier sur quelqu’un. »', 'non', '2006-11-07 11:29:40');
INSERT INTO a_pour_mot_cle VALUES (521, 5);
INSERT INTO a_pour_mot_cle VALUES (521, 8);

INSERT INTO blague VALUES (522, 'Le moustique du camping', '— Bien dormi ? demande la voisine de caravane.
— Très bien, à part un moustique.
— Un seul ? Vous avez de la chance.
— Oui, un seul. Mais il avait invité toute sa famille.', 'non', '2006-11-08 07:49:44');
INSERT INTO a_pour_mot_cle VALUES (522, 13);
INSERT INTO a_pour_mot_cle VALUES (522, 1);

INSERT INTO blague VALUES (523, 'La Lune pas encore mûre', '— Toto, pourquoi les pommes tombent-elles de l’arbre ?
— À cause de la gravité, maîtresse.
— Bravo ! Et pourquoi la Lune ne tombe-t-elle pas sur la Terre ?
— Elle attend d’être mûre.', 'non', '2006-11-16 09:05:57');
INSERT INTO a_pour_mot_cle VALUES (523, 2);
INSERT INTO a_pour_mot_cle VALUES (523, 7);
INSERT INTO a_pour_mot_cle VALUES (523, 18);

INSERT INTO blague VALUES (524, 'La gomme encourage le crayon', 'Que dit la gomme au crayon le matin du contrôle ?
« Vas-y, n’aie pas peur de te tromper : je suis juste derrière toi. »', 'non', '2006-11-16 16:04:41');
INSERT INTO a_pour_mot_cle VALUES (524, 7);
INSERT INTO a_pour_mot_cle VALUES (524, 6);
INSERT INTO a_pour_mot_cle VALUES (524, 15);

INSERT INTO blague VALUES (525, 'Une phrase invisible', '— Toto, fais-moi une phrase avec le mot « invisible ».
— J’ai fait tous mes devoirs à l’encre invisible.
— Ah oui ? Et où sont-ils ?
— Vous voyez bien, maîtresse : elle marche très bien.', 'non', '2006-11-16 22:13:51');
INSERT INTO a_pour_mot_cle VALUES (525, 2);
INSERT INTO a_pour_mot_cle VALUES (525, 7);
INSERT INTO a_pour_mot_cle VALUES (525, 15);

INSERT INTO blague VALUES (526, 'Le chien sans courrier', 'Pourquoi le chien aboie-t-il chaque matin sur le facteur ?
Parce qu’en six ans, le facteur ne lui a jamais apporté une seule lettre à son nom.', 'non', '2006-11-19 17:44:41');
INSERT INTO a_pour_mot_cle VALUES (526, 6);
INSERT INTO a_pour_mot_cle VALUES (526, 1);

INSERT INTO blague VALUES (527, 'Les champions du ping-pong', 'Mes parents n’ont jamais touché une raquette, mais ce seraient des champions de ping-pong.
Chaque soir, quand il faut sortir la poubelle, ils passent dix minutes à se renvoyer la balle.', 'non', '2006-11-20 15:17:24');
INSERT INTO a_pour_mot_cle VALUES (527, 9);
INSERT INTO a_pour_mot_cle VALUES (527, 8);
INSERT INTO a_pour_mot_cle VALUES (527, 15);

INSERT INTO blague VALUES (528, 'Le thermomètre de juillet', 'Pourquoi le thermomètre est-il de si bonne humeur en juillet ?
Parce qu’il monte en grade tous les jours.', 'non', '2006-11-21 15:01:20');
INSERT INTO a_pour_mot_cle VALUES (528, 18);
INSERT INTO a_pour_mot_cle VALUES (528, 6);
INSERT INTO a_pour_mot_cle VALUES (528, 15);

INSERT INTO blague VALUES (529, 'Le menuisier surpris', 'Le patron annonce au menuisier qu’il a gagné le prix du meilleur ouvrier de la région. Le menuisier pose son rabot, se gratte la tête et murmure : « Ça alors… ça me scie ! »', 'non', '2006-11-22 10:16:03');
INSERT INTO a_pour_mot_cle VALUES (529, 15);
INSERT INTO a_pour_mot_cle VALUES (529, 4);

INSERT INTO blague VALUES (530, 'Le futur métier de Toto', '— Toto, quel métier veux-tu faire plus tard ?
— Gendarme, maîtresse !
— C’est très bien. Pour protéger les gens ?
— Non. Pour avoir le droit de siffler toute la journée sans être puni.', 'non', '2006-11-22 12:03:55');
INSERT INTO a_pour_mot_cle VALUES (530, 21);
INSERT INTO a_pour_mot_cle VALUES (530, 2);
INSERT INTO a_pour_mot_cle VALUES (530, 7);

INSERT INTO blague VALUES (531, 'Qui a inventé l’école', '— Maîtresse, qui a inventé l’école ?
— On dit souvent que c’est Charlemagne, Toto.
— Il était comment, ce Charlemagne ?
— C’était un empereur, très grand et très puissant.
— Et il n’y avait vraiment personne d’assez puissant pour lui dire non ?', 'non', '2006-11-26 12:36:08');
INSERT INTO a_pour_mot_cle VALUES (531, 2);
INSERT INTO a_pour_mot_cle VALUES (531, 7);

INSERT INTO blague VALUES (532, 'L’ordinateur qui se gratte', 'Pourquoi mon ordinateur se gratte-t-il sans arrêt ?
Parce qu’il est plein de puces.', 'non', '2006-12-01 07:25:46');
INSERT INTO a_pour_mot_cle VALUES (532, 5);
INSERT INTO a_pour_mot_cle VALUES (532, 6);
INSERT INTO a_pour_mot_cle VALUES (532, 15);

INSERT INTO blague VALUES (533, 'Le chien dans sa niche', '— Qui peut trouver un autre mot avec les lettres du mot « chien » ?
— Niche, madame !
— Bravo, Adam. Comment as-tu trouvé si vite ?
— Facile : un chien, ça ne va jamais bien loin de sa niche.', 'non', '2006-12-02 22:47:58');
INSERT INTO a_pour_mot_cle VALUES (533, 7);
INSERT INTO a_pour_mot_cle VALUES (533, 15);
INSERT INTO a_pour_mot_cle VALUES (533, 1);

INSERT INTO blague VALUES (534, 'La grève des lutins', 'Les lutins du Père Noël se sont mis en grève. Leur revendication : pouvoir prendre leurs congés en décembre, comme tout le monde.', 'non', '2006-12-04 21:15:35');
INSERT INTO a_pour_mot_cle VALUES (534, 4);
INSERT INTO a_pour_mot_cle VALUES (534, 20);

INSERT INTO blague VALUES (535, 'Le stagiaire et les dossiers lourds', 'Le premier jour, la directrice demande au stagiaire de classer les dossiers par ordre d’importance. Le soir, elle les trouve rangés du plus lourd au plus léger.
— Vous pouvez m’expliquer ?
— C’est logique : plus un dossier est important, plus on met de papiers dedans.', 'non', '2006-12-06 09:40:32');
INSERT INTO a_pour_mot_cle VALUES (535, 4);

INSERT INTO blague VALUES (536, 'La plus courte histoire du soir', '— Encore une histoire, papa !
— Non, il est l’heure de dormir.
— Juste une toute petite, s’il te plaît !
— D’accord. Il était une fois un enfant qui s’endormit tout de suite. Fin.', 'non', '2006-12-07 18:53:09');
INSERT INTO a_pour_mot_cle VALUES (536, 8);

INSERT INTO blague VALUES (537, 'Le cadeau du chat', 'Chaque mois de décembre, notre chat est persuadé qu’on installe le sapin rien que pour lui.
Il faut le comprendre : un arbre au milieu du salon, des guirlandes qui pendent, des boules accrochées juste à hauteur de patte… À sa place, moi aussi, je dirais merci en faisant tout tomber.', 'non', '2006-12-07 21:37:05');
INSERT INTO a_pour_mot_cle VALUES (537, 20);
INSERT INTO a_pour_mot_cle VALUES (537, 1);

INSERT INTO blague VALUES (538, 'La mesure du temps', 'Une semaine d’école dure sept jours.
Une semaine de vacances dure à peu près quatre minutes.
Les scientifiques n’ont toujours pas réussi à expliquer pourquoi.', 'non', '2006-12-09 14:56:12');
INSERT INTO a_pour_mot_cle VALUES (538, 13);
INSERT INTO a_pour_mot_cle VALUES (538, 18);
INSERT INTO a_pour_mot_cle VALUES (538, 7);

INSERT INTO blague VALUES (539, 'Sous le gui', '— Papa, pourquoi on s’embrasse sous le gui, au Nouvel An ?
— Parce que sous le houx, ça pique, et que sous le sapin, il faudrait se mettre à quatre pattes.', 'non', '2006-12-09 18:25:58');
INSERT INTO a_pour_mot_cle VALUES (539, 20);
INSERT INTO a_pour_mot_cle VALUES (539, 22);

INSERT INTO blague VALUES (540, 'Les combles des petites bêtes', 'Quel est le comble pour une souris ? Avoir un chat dans la gorge.
Quel est le comble pour un hérisson ? Être piqué au vif.
Quel est le comble pour une abeille ? Se faire piquer sa place.
Quel est le comble pour une poule ? Tomber sur un bec.', 'non', '2006-12-10 20:57:36');
INSERT INTO a_pour_mot_cle VALUES (540, 6);
INSERT INTO a_pour_mot_cle VALUES (540, 1);
INSERT INTO a_pour_mot_cle VALUES (540, 15);

INSERT INTO blague VALUES (541, 'Le pêcheur du petit matin', 'Quel est le comble pour un pêcheur ?
C’est de se lever à quatre heures du matin pour aller au bord de l’eau… et de ne pas avoir la pêche.', 'non', '2006-12-13 13:20:21');
INSERT INTO a_pour_mot_cle VALUES (541, 6);
INSERT INTO a_pour_mot_cle VALUES (541, 22);
INSERT INTO a_pour_mot_cle VALUES (541, 15);

INSERT INTO blague VALUES (542, 'La fille qui va à la ligne', 'Monsieur et Madame Éa ont une fille qui ne commence jamais un nouveau paragraphe sans aller à la ligne et laisser un petit retrait. Comment s’appelle-t-elle ?
Aline. Aline Éa.', 'non', '2006-12-14 21:44:37');
INSERT INTO a_pour_mot_cle VALUES (542, 10);
INSERT INTO a_pour_mot_cle VALUES (542, 7);

INSERT INTO blague VALUES (543, 'Le chat qui entend le thon', 'Notre chat connaît parfaitement son nom. Il choisit simplement de ne jamais y répondre.
En revanche, il entend une boîte de thon qu’on ouvre dans la cuisine, deux étages plus bas, portes fermées, pendant qu’il dort.', 'non', '2006-12-15 07:56:54');
INSERT INTO a_pour_mot_cle VALUES (543, 1);
INSERT INTO a_pour_mot_cle VALUES (543, 8);

INSERT INTO blague VALUES (544, 'Les chaussures qui s’agrandissent', '— Ces chaussures me serrent un peu.
— C’est normal, monsieur, elles sont neuves. Elles vont s’agrandir.
— Parfait. Alors je reviendrai les acheter quand elles seront plus grandes.', 'non', '2006-12-16 23:38:14');
INSERT INTO a_pour_mot_cle VALUES (544, 4);

INSERT INTO blague VALUES (545, 'Toto le philosophe', '— Toto, tu ne sais jamais rien !
— Si, maîtresse : je sais que je ne sais rien. Mon grand frère dit qu’un philosophe grec a dit exactement la même chose, et qu’il est devenu très célèbre.
— Et alors ?
— Alors je ne comprends pas pourquoi lui a eu une statue et moi une punition.', 'non', '2006-12-22 18:36:30');
INSERT INTO a_pour_mot_cle VALUES (545, 2);
INSERT INTO a_pour_mot_cle VALUES (545, 7);

INSERT INTO blague VALUES (546, 'Les nuages et le coup de foudre', 'Pourquoi les nuages n’osent-ils jamais tomber amoureux ?
Parce qu’ils ont bien trop peur du coup de foudre.', 'non', '2006-12-22 22:19:10');
INSERT INTO a_pour_mot_cle VALUES (546, 6);
INSERT INTO a_pour_mot_cle VALUES (546, 22);

INSERT INTO blague VALUES (547, 'Le cross du collège', 'Au cross du collège, le professeur de sport encourage les retardataires :
— Allez, Mathis, plus vite ! Les autres sont déjà loin devant !
— Je sais, monsieur. Mais moi, je fais la version longue durée. Ça s’appelle l’endurance.', 'non', '2006-12-27 17:33:52');
INSERT INTO a_pour_mot_cle VALUES (547, 9);
INSERT INTO a_pour_mot_cle VALUES (547, 7);

INSERT INTO blague VALUES (548, 'La poule chez le dentiste', 'Une poule entre dans le cabinet d’un dentiste.
— Qu’est-ce qui vous amène ? Vous n’avez pas de dents.
— Justement. Mon fermier a promis de rendre sa tondeuse au voisin « quand les poules auront des dents ». Le voisin m’a payé la consultation.', 'non', '2006-12-28 08:22:57');
INSERT INTO a_pour_mot_cle VALUES (548, 1);
INSERT INTO a_pour_mot_cle VALUES (548, 3);
INSERT INTO a_pour_mot_cle VALUES (548, 16);

INSERT INTO blague VALUES (549, 'Le ver luisant et le noir', 'Un petit ver luisant refuse d’aller se coucher.
— Papa, j’ai peur du noir !
— Écoute, mon grand, débrouille-toi un peu. Tu as tout ce qu’il faut sur toi.', 'non', '2006-12-29 18:19:07');
INSERT INTO a_pour_mot_cle VALUES (549, 1);
INSERT INTO a_pour_mot_cle VALUES (549, 8);

INSERT INTO blague VALUES (550, 'Le comble des voisins de palier', 'Quel est le comble pour deux voisins de palier ?
C’est de ne pas réussir à s’entendre, alors qu’à travers le mur, ils s’entendent parfaitement.', 'non', '2007-01-01 12:30:33');
INSERT INTO a_pour_mot_cle VALUES (550, 16);
INSERT INTO a_pour_mot_cle VALUES (550, 6);
INSERT INTO a_pour_mot_cle VALUES (550, 15);

INSERT INTO blague VALUES (551, 'Papi cuisine comme un chef', 'Papi dit qu’il cuisine comme un grand chef. C’est vrai : il crie, il utilise toutes les casseroles de la maison, et c’est quelqu’un d’autre qui fait la vaisselle.', 'non', '2007-01-04 09:16:19');
INSERT INTO a_pour_mot_cle VALUES (551, 19);
INSERT INTO a_pour_mot_cle VALUES (551, 8);

INSERT INTO blague VALUES (552, 'La prise de sang de Toto', '— Toto, je vais te faire une petite prise de sang.
— D’accord, docteur. Mais vous me la rendrez après ?', 'non', '2007-01-04 15:32:09');
INSERT INTO a_pour_mot_cle VALUES (552, 3);
INSERT INTO a_pour_mot_cle VALUES (552, 2);

INSERT INTO blague VALUES (553, 'L’adolescent sort de sa chambre', '— Ton grand frère ne sort jamais de sa chambre ?
— Si, deux fois par jour : quand il a faim, et quand la connexion est coupée. La deuxième fois, il vient plus vite.', 'non', '2007-01-08 07:05:19');
INSERT INTO a_pour_mot_cle VALUES (553, 8);
INSERT INTO a_pour_mot_cle VALUES (553, 5);

INSERT INTO blague VALUES (554, 'L’eau qui boude', '— Que devient l’eau quand on la chauffe à cent degrés ?
— Elle bout, madame.
— Très bien. Et quand on la laisse dans le congélateur ?
— Elle boude.', 'non', '2007-01-12 08:12:57');
INSERT INTO a_pour_mot_cle VALUES (554, 7);
INSERT INTO a_pour_mot_cle VALUES (554, 18);
INSERT INTO a_pour_mot_cle VALUES (554, 15);

INSERT INTO blague VALUES (555, 'La pendule qui retarde', '— Maîtresse, quelle heure est-il ?
— L’heure de travailler, Toto.
Toto regarde sa montre, puis la pendule, puis encore sa montre.
— Alors votre pendule retarde, maîtresse : à ma montre, c’est déjà l’heure de la récré.', 'non', '2007-01-12 18:48:58');
INSERT INTO a_pour_mot_cle VALUES (555, 2);
INSERT INTO a_pour_mot_cle VALUES (555, 7);

INSERT INTO blague VALUES (556, 'Le problème du dimanche soir', '— Une voiture roule à soixante kilomètres à l’heure pendant deux heures. Où se trouve-t-elle ?
— Dans les bouchons, monsieur.
— Comment peux-tu le savoir ?
— Dans votre énoncé, c’est écrit « dimanche soir ».', 'non', '2007-01-12 22:18:23');
INSERT INTO a_pour_mot_cle VALUES (556, 7);
INSERT INTO a_pour_mot_cle VALUES (556, 17);

INSERT INTO blague VALUES (557, 'Le judas de madame Roux', 'Ma voisine de palier regarde par son judas chaque fois que quelqu’un monte l’escalier.
Hier, j’ai collé un petit mot juste en face de sa porte : « Bonjour, madame Roux ! »
Ce matin, il y en avait un sur la mienne : « Bonjour. Vous rentrez bien tard, le jeudi. »', 'non', '2007-01-13 08:01:30');
INSERT INTO a_pour_mot_cle VALUES (557, 16);

INSERT INTO blague VALUES (558, 'Le candidat responsable', '— Pour ce poste, nous cherchons quelqu’un de responsable.
— Alors je suis votre homme. Dans mon ancienne entreprise, chaque fois qu’il y avait un problème, tout le monde disait que c’était moi le responsable.', 'non', '2007-01-14 15:17:55');
INSERT INTO a_pour_mot_cle VALUES (558, 4);

INSERT INTO blague VALUES (559, 'La mémoire d’éléphant', 'Madame Éléphant est furieuse.
— Tu as encore oublié mon anniversaire ! Et moi qui croyais que tu avais une mémoire d’éléphant !
— Mais je l’ai, ma chérie. Je me souviens très bien que je l’avais aussi oublié l’année dernière.', 'non', '2007-01-14 20:34:57');
INSERT INTO a_pour_mot_cle VALUES (559, 1);
INSERT INTO a_pour_mot_cle VALUES (559, 8);

INSERT INTO blague VALUES (560, 'Les sept mots en -ou', '— Bijou, caillou, chou, genou, hibou, joujou, pou : ces sept mots prennent un x au pluriel.
— Madame, pourquoi eux et pas les autres ?
— Ce sont des exceptions.
— Ils ont dû se plaindre plus fort que les autres.', 'non', '2007-01-15 19:09:53');
INSERT INTO a_pour_mot_cle VALUES (560, 7);
INSERT INTO a_pour_mot_cle VALUES (560, 15);

INSERT INTO blague VALUES (561, 'La météo du batteur', 'À la radio de l’école, c’est le batteur de la fanfare qui présente la météo :
— Pour aujourd’hui : le matin, quatre temps, bien réguliers. L’après-midi, trois temps, idéal pour danser la valse. Et en soirée, un grand silence : prévoyez une pause.', 'non', '2007-01-17 11:44:26');
INSERT INTO a_pour_mot_cle VALUES (561, 14);
INSERT INTO a_pour_mot_cle VALUES (561, 15);
INSERT INTO a_pour_mot_cle VALUES (561, 22);

INSERT INTO blague VALUES (562, 'Un test de mémoire', '— Chérie, tu sais quel jour on est ?
— Bien sûr : c’est notre anniversaire de mariage. Ne me dis pas que tu avais oublié !
— Moi ? Jamais ! Je voulais juste vérifier que toi, tu t’en souvenais.
Puis il est parti « acheter du pain ». Il est revenu deux heures plus tard, sans pain, mais avec un énorme bouquet de fleurs.', 'non', '2007-01-19 15:18:14');
INSERT INTO a_pour_mot_cle VALUES (562, 20);
INSERT INTO a_pour_mot_cle VALUES (562, 8);

INSERT INTO blague VALUES (563, 'Monsieur et Madame Ragan', 'Monsieur et Madame Ragan ont une fille très agitée, qui renverse tout sur son passage. Comment s’appelle-t-elle ?
Lou. Lou Ragan.', 'non', '2007-01-20 09:03:23');
INSERT INTO a_pour_mot_cle VALUES (563, 10);
INSERT INTO a_pour_mot_cle VALUES (563, 22);

INSERT INTO blague VALUES (564, 'Les plantes préfèrent le voisin', 'Pendant nos trois semaines de vacances, c’est le voisin qui a arrosé nos plantes.
À notre retour, elles n’avaient jamais été aussi belles.
Depuis, maman leur parle tous les matins, mais elles restent toutes tournées vers la fenêtre du voisin.', 'non', '2007-01-21 14:38:03');
INSERT INTO a_pour_mot_cle VALUES (564, 13);
INSERT INTO a_pour_mot_cle VALUES (564, 16);
INSERT INTO a_pour_mot_cle VALUES (564, 22);

INSERT INTO blague VALUES (565, 'La sucette avant le vaccin', '— Toto, si tu es bien sage pendant le vaccin, tu auras une sucette.
— Et si je suis encore plus sage, on peut garder la sucette et oublier le vaccin ?', 'non', '2007-01-22 16:22:31');
INSERT INTO a_pour_mot_cle VALUES (565, 3);
INSERT INTO a_pour_mot_cle VALUES (565, 2);

INSERT INTO blague VALUES (566, 'Le coup de soleil à annuler', 'Pourquoi l’informaticien est-il rentré tout rouge de la plage ?
Il comptait annuler son coup de soleil en appuyant sur Ctrl+Z.', 'non', '2007-01-23 07:38:35');
INSERT INTO a_pour_mot_cle VALUES (566, 5);
INSERT INTO a_pour_mot_cle VALUES (566, 13);
INSERT INTO a_pour_mot_cle VALUES (566, 6);

INSERT INTO blague VALUES (567, 'Le discours du témoin', 'Au mariage de ma cousine, le témoin avait promis un petit discours de cinq minutes.
Il a commencé par l’enfance du marié, il a enchaîné sur ses années de collège, puis sur ses vacances de 1994, puis sur son premier vélo.
Quand il a enfin levé les yeux de ses feuilles, les mariés fêtaient leurs noces de coton.', 'non', '2007-01-25 23:13:38');
INSERT INTO a_pour_mot_cle VALUES (567, 20);

INSERT INTO blague VALUES (568, 'Le cheval sans phares', 'Un soir, un gendarme à cheval arrête un cycliste.
— Monsieur, vous roulez sans lumière !
— Et votre cheval, alors ? Il a des phares, peut-être ?
— Non. Mais lui, il ne vient pas de rentrer dans trois poubelles.', 'non', '2007-01-28 18:51:37');
INSERT INTO a_pour_mot_cle VALUES (568, 21);
INSERT INTO a_pour_mot_cle VALUES (568, 17);
INSERT INTO a_pour_mot_cle VALUES (568, 1);

INSERT INTO blague VALUES (569, 'L’ascenseur oublié', 'Je connais tous les habitants de l’immeuble, je les porte du matin au soir, et pourtant personne ne me dit jamais bonjour. Qui suis-je ?
L’ascenseur.', 'non', '2007-01-29 12:15:16');
INSERT INTO a_pour_mot_cle VALUES (569, 6);
INSERT INTO a_pour_mot_cle VALUES (569, 16);

INSERT INTO blague VALUES (570, 'La fille qui disparaît au soleil', 'Monsieur et Madame Poration ont une fille qui disparaît dès que le soleil tape un peu fort. Comment s’appelle-t-elle ?
Éva. Éva Poration.', 'non', '2007-02-02 19:07:15');
INSERT INTO a_pour_mot_cle VALUES (570, 10);
INSERT INTO a_pour_mot_cle VALUES (570, 18);

INSERT INTO blague VALUES (571, 'Une tenue correcte, pas complète', 'Pour son entretien d’embauche par webcam, Gaspard a mis sa plus belle chemise blanche et une cravate.
Tout se passe bien jusqu’au moment où il se lève pour aller chercher son CV, et où la recruteuse découvre son pantalon de pyjama à dinosaures.
— On vous avait demandé une tenue correcte, monsieur.
— Correcte, oui. Vous n’aviez pas dit complète.', 'non', '2007-02-05 09:24:23');
INSERT INTO a_pour_mot_cle VALUES (571, 4);
INSERT INTO a_pour_mot_cle VALUES (571, 5);

INSERT INTO blague VALUES (572, 'Les papiers de Toto', 'Un gendarme arrête Toto qui roule à vélo sans lumière.
— Vos papiers, s’il vous plaît.
Toto fouille dans son cartable et lui tend une feuille.
— Voilà ma copie de maths. Et si vous pouviez vérifier l’exercice trois, ça m’arrangerait.', 'non', '2007-02-08 10:17:30');
INSERT INTO a_pour_mot_cle VALUES (572, 21);
INSERT INTO a_pour_mot_cle VALUES (572, 2);

INSERT INTO blague VALUES (573, 'Les légumes super-héros', 'Pour que mon petit frère mange ses légumes, maman leur donne des noms de super-héros : les épinards s’appellent « la force verte », les carottes « les rayons laser » et les brocolis « les arbres des géants ».
Ça marche très bien. Le seul problème, c’est qu’hier, au restaurant, il a commandé une assiette d’arbres des géants, et que le serveur la cherche encore.', 'non', '2007-02-09 10:51:47');
INSERT INTO a_pour_mot_cle VALUES (573, 8);
INSERT INTO a_pour_mot_cle VALUES (573, 19);

INSERT INTO blague VALUES (574, 'Le rythme de brossage', '— Toto, combien de fois te brosses-tu les dents ?
— Une fois par an, docteur.
— Une fois par an ?
— Oui : la veille de mon rendez-vous chez vous.', 'non', '2007-02-11 15:20:17');
INSERT INTO a_pour_mot_cle VALUES (574, 3);
INSERT INTO a_pour_mot_cle VALUES (574, 2);

INSERT INTO blague VALUES (575, 'Le soleil au grand magasin', 'Pourquoi le soleil ferait-il un excellent vendeur de grand magasin ?
Parce qu’il connaît tous les rayons.', 'non', '2007-02-11 21:08:18');
INSERT INTO a_pour_mot_cle VALUES (575, 6);
INSERT INTO a_pour_mot_cle VALUES (575, 22);
INSERT INTO a_pour_mot_cle VALUES (575, 4);

INSERT INTO blague VALUES (576, 'Voyager léger', 'Cette année, maman l’a promis : « On voyage léger ! »
Elle a tenu parole. Elle a pris quatre valises au lieu de cinq.
— Et puis, précise-t-elle, ce sont des petites.', 'non', '2007-02-12 18:08:44');
INSERT INTO a_pour_mot_cle VALUES (576, 13);
INSERT INTO a_pour_mot_cle VALUES (576, 8);
INSERT INTO a_pour_mot_cle VALUES (576, 17);

INSERT INTO blague VALUES (577, 'La tortue un peu lente', 'Une tortue consulte son médecin.
— Docteur, je me sens un peu lente ces temps-ci.
— Depuis quand ?
— Depuis cent vingt ans.', 'non', '2007-02-13 11:21:53');
INSERT INTO a_pour_mot_cle VALUES (577, 3);
INSERT INTO a_pour_mot_cle VALUES (577, 1);
INSERT INTO a_pour_mot_cle VALUES (577, 12);

INSERT INTO blague VALUES (578, 'Le steak déguisé', '— Vous avez un plat sans viande ?
— Bien sûr, monsieur : notre steak de lentilles.
— Il a le goût de la viande ?
— Non, mais il fait beaucoup d’efforts pour en avoir l’air.', 'non', '2007-02-14 08:02:50');
INSERT INTO a_pour_mot_cle VALUES (578, 11);
INSERT INTO a_pour_mot_cle VALUES (578, 19);

INSERT INTO blague VALUES (579, 'La traversée de madame Blin', 'Un jeune gendarme, très serviable, prend le bras d’une vieille dame et lui fait traverser la rue avec mille précautions.
Arrivée sur l’autre trottoir, la dame le remercie gentiment.
— C’est très aimable, jeune homme. Je n’avais pas du tout l’intention de traverser, mais puisque j’y suis, je vais passer à la boulangerie.
Le gendarme, tout rouge :
— Je vous attends pour le retour, madame ?
— Volontiers. Dans dix minutes, devant la vitrine des éclairs.', 'non', '2007-02-15 09:55:50');
INSERT INTO a_pour_mot_cle VALUES (579, 21);
INSERT INTO a_pour_mot_cle VALUES (579, 17);

INSERT INTO blague VALUES (580, 'Le moustique applaudi', 'Un petit moustique rentre de sa première sortie, tout content.
— Maman, c’était formidable ! Partout où je passais, les gens applaudissaient !
— Mon pauvre chéri… La prochaine fois, vole un peu plus haut.', 'non', '2007-02-15 10:00:17');
INSERT INTO a_pour_mot_cle VALUES (580, 12);
INSERT INTO a_pour_mot_cle VALUES (580, 1);

INSERT INTO blague VALUES (581, 'Le professeur qui soupire', '— Papa, ma professeure de piano soupire sans arrêt quand je joue.
— Tu devrais peut-être travailler un peu plus tes morceaux…
— Pas du tout ! Elle suit la partition, c’est tout : il y a des soupirs partout.', 'non', '2007-02-15 11:37:19');
INSERT INTO a_pour_mot_cle VALUES (581, 14);
INSERT INTO a_pour_mot_cle VALUES (581, 15);
INSERT INTO a_pour_mot_cle VALUES (581, 7);

INSERT INTO blague VALUES (582, 'Toto joue de la flûte', 'Toto répète sa flûte à bec tous les soirs. Un soir, le voisin vient sonner.
— Dis-moi, Toto, est-ce que tu sais jouer « Silence dans la nuit » ?
— Non, monsieur. Ça se joue comment ?
— C’est très facile : tu poses ta flûte, et tu vas te coucher.', 'non', '2007-02-15 13:05:34');
INSERT INTO a_pour_mot_cle VALUES (582, 2);
INSERT INTO a_pour_mot_cle VALUES (582, 14);
INSERT INTO a_pour_mot_cle VALUES (582, 16);

INSERT INTO blague VALUES (583, 'La maman microbe', 'Une maman microbe fait ses recommandations à son petit avant qu’il parte jouer :
— Ne t’approche pas du lavabo. Et si tu vois arriver une savonnette, cours !', 'non', '2007-02-15 15:24:24');
INSERT INTO a_pour_mot_cle VALUES (583, 18);
INSERT INTO a_pour_mot_cle VALUES (583, 3);
INSERT INTO a_pour_mot_cle VALUES (583, 12);

INSERT INTO blague VALUES (584, 'Le loup et l’interphone', 'La maîtresse lit Le Petit Chaperon rouge. Quand le loup frappe chez la grand-mère, Toto lève le doigt :
— Maîtresse, chez ma mamie, il y a un interphone avec une caméra. Le loup aurait été filmé, et l’histoire se serait arrêtée à la page trois.
— Sans doute, Toto, mais ça aurait fait un livre très court.
— Justement, on aurait eu le temps de finir avant la récré.', 'non', '2007-02-15 19:59:59');
INSERT INTO a_pour_mot_cle VALUES (584, 2);
INSERT INTO a_pour_mot_cle VALUES (584, 7);

INSERT INTO blague VALUES (585, 'Le créneau de papa', 'Papa a mis vingt minutes à se garer en créneau devant la boulangerie : avancer, reculer, braquer, avancer encore…
Quand il a enfin réussi, la boulangère était en train de baisser le rideau.', 'non', '2007-02-15 22:34:47');
INSERT INTO a_pour_mot_cle VALUES (585, 17);
INSERT INTO a_pour_mot_cle VALUES (585, 8);

INSERT INTO blague VALUES (586, 'Le suspense de grand-tante Odile', 'Chaque Noël, ma grand-tante Odile m’offre une paire de chaussettes. Cette année, elle a voulu changer : elle m’a offert un seul chausson.
— L’autre, ce sera pour l’année prochaine, m’a-t-elle dit avec un clin d’œil. Il faut bien garder un peu de suspense.', 'non', '2007-02-17 18:39:55');
INSERT INTO a_pour_mot_cle VALUES (586, 20);
INSERT INTO a_pour_mot_cle VALUES (586, 8);

INSERT INTO blague VALUES (587, 'L’œuf au spectacle', 'Pourquoi les œufs ne vont-ils jamais voir de spectacle comique ?
Parce qu’ils ont bien trop peur de se fendre la coquille.', 'non', '2007-02-19 14:05:04');
INSERT INTO a_pour_mot_cle VALUES (587, 19);
INSERT INTO a_pour_mot_cle VALUES (587, 6);
INSERT INTO a_pour_mot_cle VALUES (587, 15);

INSERT INTO blague VALUES (588, 'L’ombre qui suit', '— Maman, pourquoi mon ombre me suit partout ?
— Parce qu’elle n’a pas le droit de traverser la rue toute seule.', 'non', '2007-02-20 10:13:33');
INSERT INTO a_pour_mot_cle VALUES (588, 12);
INSERT INTO a_pour_mot_cle VALUES (588, 8);

INSERT INTO blague VALUES (589, 'Deux visiteurs de l’hiver', 'Quelle est la différence entre le Père Noël et un gendarme ?
Le Père Noël glisse des cadeaux dans les chaussures. Le gendarme glisse des papillons sous les essuie-glaces.', 'non', '2007-02-24 12:25:01');
INSERT INTO a_pour_mot_cle VALUES (589, 21);
INSERT INTO a_pour_mot_cle VALUES (589, 20);
INSERT INTO a_pour_mot_cle VALUES (589, 6);

INSERT INTO blague VALUES (590, 'Vingt ans de bonjour', 'Avec la voisine du palier, on se dit bonjour tous les matins depuis vingt ans.
Hier, elle m’a demandé :
— Au fait, comment vous appelez-vous ?
J’ai paniqué. Parce que moi non plus, je ne connais pas son nom : depuis vingt ans, dans ma tête, elle s’appelle « Bonjour Madame ».', 'non', '2007-02-25 22:01:55');
INSERT INTO a_pour_mot_cle VALUES (590, 16);

INSERT INTO blague VALUES (591, 'Les fantômes de l’immeuble', 'Pourquoi les fantômes font-ils de si mauvais voisins ?
Parce qu’ils traversent les murs sans jamais frapper.', 'non', '2007-02-27 10:32:10');
INSERT INTO a_pour_mot_cle VALUES (591, 6);
INSERT INTO a_pour_mot_cle VALUES (591, 16);
INSERT INTO a_pour_mot_cle VALUES (591, 12);

INSERT INTO blague VALUES (592, 'Le pain qui devait lever', 'Papa a décidé de faire son pain lui-même. La recette disait que la pâte devait lever pendant deux heures.
Quand maman est rentrée, elle l’a trouvé penché sur le saladier :
— Allez, lève-toi ! Tu peux le faire ! Encore un petit effort !
— Tu parles à la pâte ?
— Elle est un peu paresseuse, alors je l’encourage.', 'non', '2007-02-28 11:50:24');
INSERT INTO a_pour_mot_cle VALUES (592, 19);
INSERT INTO a_pour_mot_cle VALUES (592, 8);

INSERT INTO blague VALUES (593, 'Le chat et le courriel au patron', 'Hier, mon chat a marché sur le clavier de l’ordinateur pendant que j’écrivais à mon patron, et le message est parti tout seul.
Ce matin, mon patron m’a répondu : « Merci, c’est votre courriel le plus clair depuis des mois. »', 'non', '2007-02-28 16:25:16');
INSERT INTO a_pour_mot_cle VALUES (593, 1);
INSERT INTO a_pour_mot_cle VALUES (593, 5);
INSERT INTO a_pour_mot_cle VALUES (593, 4);

INSERT INTO blague VALUES (594, 'Attention à la ligne', '— Je vous apporte une corbeille de pain ?
— Non merci, je fais attention à ma ligne.
— Alors je vous conseille la truite.
— Pourquoi la truite ?
— Elle a été pêchée à la ligne. Vous êtes sûr de ne pas vous tromper.', 'non', '2007-03-01 07:58:00');
INSERT INTO a_pour_mot_cle VALUES (594, 11);
INSERT INTO a_pour_mot_cle VALUES (594, 15);

INSERT INTO blague VALUES (595, 'Le fils des Liance', 'Monsieur et Madame Liance ont un fils tout rond et tout en or, qui ne quitte plus le doigt de la mariée. Comment s’appelle-t-il ?
Al. Al Liance.', 'non', '2007-03-01 14:06:15');
INSERT INTO a_pour_mot_cle VALUES (595, 10);
INSERT INTO a_pour_mot_cle VALUES (595, 20);

INSERT INTO blague VALUES (596, 'Le roi du déneigement', 'Chaque hiver, mon voisin est le premier levé pour déneiger. À six heures du matin, son trottoir est impeccable.
J’ai longtemps admiré son courage. Puis un matin, je me suis levé à six heures moins le quart, et j’ai enfin compris pourquoi il y avait toujours un mètre de neige devant mon portail.', 'non', '2007-03-03 07:15:09');
INSERT INTO a_pour_mot_cle VALUES (596, 16);
INSERT INTO a_pour_mot_cle VALUES (596, 22);

INSERT INTO blague VALUES (597, 'La moitié de l’entreprise', '— Combien de personnes travaillent dans votre entreprise ?
— À peu près la moitié.', 'non', '2007-03-04 11:03:02');
INSERT INTO a_pour_mot_cle VALUES (597, 4);
INSERT INTO a_pour_mot_cle VALUES (597, 15);

INSERT INTO blague VALUES (598, 'Comment papa a rencontré maman', '— Papa, comment tu as rencontré maman ?
— Oh, c’est une très longue histoire.
— Ce n’est pas grave, je n’ai pas sommeil !
— Justement, mon chéri. C’est pour ça que je vais te la raconter maintenant.', 'non', '2007-03-04 14:33:07');
INSERT INTO a_pour_mot_cle VALUES (598, 8);

INSERT INTO blague VALUES (599, 'L’escargot sur le muret', 'Sur la route des vacances, nous étions coincés dans un énorme bouchon depuis une heure.
— Ça avance, les enfants, ça avance, répétait papa.
Mon frère a regardé par la fenêtre.
— Papa, il y a un escargot sur le muret qui vient de nous doubler.', 'non', '2007-03-06 08:34:32');
INSERT INTO a_pour_mot_cle VALUES (599, 17);
INSERT INTO a_pour_mot_cle VALUES (599, 13);
INSERT INTO a_pour_mot_cle VALUES (599, 8);

INSERT INTO blague VALUES (600, 'L’orange très foncé', '— Monsieur, vous venez de passer au rouge.
— Pas du tout, monsieur le gendarme, il était orange.
— Orange ?
— Orange foncé. Très foncé. Presque cerise, je vous l’accorde.', 'non', '2007-03-10 11:43:17');
INSERT INTO a_pour_mot_cle VALUES (600, 21);
INSERT INTO a_pour_mot_cle VALUES (600, 17);

INSERT INTO blague VALUES (601, 'Les cinq euros de Toto', '— Toto, tu as cinq euros et tu en demandes cinq autres à ton père. Combien en as-tu ?
— Cinq euros, monsieur.
— Tu ne sais pas faire une addition !
— Et vous, vous connaissez pas mon père.', 'non', '2007-03-11 19:14:10');
INSERT INTO a_pour_mot_cle VALUES (601, 2);
INSERT INTO a_pour_mot_cle VALUES (601, 7);
INSERT INTO a_pour_mot_cle VALUES (601, 8);

INSERT INTO blague VALUES (602, 'La guerre du wifi', 'Pendant des mois, je me suis servi du wifi de mon voisin sans rien lui dire. Hier, il a changé le nom de son réseau. Il s’appelle maintenant : « Je sais que c’est toi, au troisième ».
Alors j’ai renommé le mien : « Et moi, je sais que c’est toi qui chantes faux sous la douche ».', 'non', '2007-03-13 07:06:38');
INSERT INTO a_pour_mot_cle VALUES (602, 16);
INSERT INTO a_pour_mot_cle VALUES (602, 5);

INSERT INTO blague VALUES (603, 'La fiole du professeur', '— Toto, que se passe-t-il si je verse le liquide de cette bouteille dans cette fiole ?
— Il y aura moins de liquide dans la bouteille, monsieur.', 'non', '2007-03-14 11:10:03');
INSERT INTO a_pour_mot_cle VALUES (603, 18);
INSERT INTO a_pour_mot_cle VALUES (603, 2);
INSERT INTO a_pour_mot_cle VALUES (603, 7);

INSERT INTO blague VALUES (604, 'La lumière pressée', 'Pourquoi la lumière va-t-elle aussi vite ?
Pour arriver avant que quelqu’un appuie sur l’interrupteur.', 'non', '2007-03-14 13:59:13');
INSERT INTO a_pour_mot_cle VALUES (604, 18);
INSERT INTO a_pour_mot_cle VALUES (604, 6);

INSERT INTO blague VALUES (605, 'Le rappel de la pianiste', 'Ma voisine fait ses gammes au piano tous les soirs jusqu’à onze heures. Hier, à bout de nerfs, j’ai tapé trois grands coups contre le mur.
Elle a cru que c’étaient des applaudissements. Elle a rejoué tout le morceau en rappel.', 'non', '2007-03-17 18:35:21');
INSERT INTO a_pour_mot_cle VALUES (605, 16);
INSERT INTO a_pour_mot_cle VALUES (605, 14);

INSERT INTO blague VALUES (606, 'Le perroquet de la famille', '— Maman, mon petit frère répète tout ce que je dis !
— Maman, mon petit frère répète tout ce que je dis !
— Tu vois ? Il recommence !
— Tu vois ? Il recommence !
— C’est moi l’aîné de la famille !
Cette fois, le petit frère ouvre la bouche… et la referme sans rien dire.
— Ah ! Enfin une phrase qu’il ne peut pas répéter.', 'non', '2007-03-18 13:21:06');
INSERT INTO a_pour_mot_cle VALUES (606, 8);
INSERT INTO a_pour_mot_cle VALUES (606, 12);

INSERT INTO blague VALUES (607, 'Des taches devant les yeux', '— Docteur, je vois des taches devant mes yeux.
— Avez-vous déjà vu un ophtalmologiste ?
— Non, docteur. Seulement des taches.', 'non', '2007-03-18 13:37:22');
INSERT INTO a_pour_mot_cle VALUES (607, 3);
INSERT INTO a_pour_mot_cle VALUES (607, 15);

INSERT INTO blague VALUES (608, 'La meilleure cuisinière du monde', '— Mamie, tu es la meilleure cuisinière du monde !
— Merci, mon chéri. Qu’est-ce que tu veux ?
— Une deuxième part de tarte.', 'non', '2007-03-19 14:13:39');
INSERT INTO a_pour_mot_cle VALUES (608, 8);
INSERT INTO a_pour_mot_cle VALUES (608, 19);

INSERT INTO blague VALUES (609, 'L’oreille sélective', 'Papi n’entend plus très bien. Quand on lui demande de sortir la poubelle, il faut répéter trois fois, et bien fort.
Mais si quelqu’un ouvre discrètement une tablette de chocolat à l’autre bout de la maison, il arrive dans la cuisine avant même que le papier ait fini de craquer.', 'non', '2007-03-22 20:01:12');
INSERT INTO a_pour_mot_cle VALUES (609, 8);
INSERT INTO a_pour_mot_cle VALUES (609, 19);

INSERT INTO blague VALUES (610, 'La valise voyageuse', 'Cet été, je suis parti en avion pour Nice.
Ma valise, elle, a préféré Oslo.
Elle est revenue trois semaines plus tard, l’air très reposée, avec une étiquette de plus. Elle ne m’a rien raconté.', 'non', '2007-03-23 09:47:16');
INSERT INTO a_pour_mot_cle VALUES (610, 17);
INSERT INTO a_pour_mot_cle VALUES (610, 13);

INSERT INTO blague VALUES (611, 'Le raccourci de papa', 'Pendant les vacances, papa a voulu prendre un raccourci pour rejoindre le refuge. Grâce à lui, on a découvert trois vallées qui ne figurent sur aucune carte, un lac sans nom et un berger très surpris de nous voir. Le refuge, on le découvrira l’été prochain.', 'non', '2007-03-23 23:57:57');
INSERT INTO a_pour_mot_cle VALUES (611, 13);
INSERT INTO a_pour_mot_cle VALUES (611, 8);

INSERT INTO blague VALUES (612, 'Le dernier des quatre', 'Le jour de la rentrée, devant la porte de la maternelle, une petite fille pleure à chaudes larmes. Sa maman aussi a les yeux tout mouillés.
— Ne vous inquiétez pas, madame, la première fois, c’est toujours difficile, dit gentiment la maîtresse.
— Oh, ce n’est pas ça : je pleure de joie. C’est la dernière de mes quatre enfants.', 'non', '2007-03-24 09:06:05');
INSERT INTO a_pour_mot_cle VALUES (612, 7);
INSERT INTO a_pour_mot_cle VALUES (612, 8);

INSERT INTO blague VALUES (613, 'La purée chez le médecin', 'Une purée de pommes de terre entre chez le médecin.
— Qu’est-ce qui ne va pas ?
— Je ne sais pas, docteur, je me sens complètement écrasée.
— Je vois. Vous avez été en contact avec une fourchette, récemment ?', 'non', '2007-03-28 17:28:08');
INSERT INTO a_pour_mot_cle VALUES (613, 19);
INSERT INTO a_pour_mot_cle VALUES (613, 3);

INSERT INTO blague VALUES (614, 'Le ballon de la finale', 'Que répond le ballon quand l’arbitre lui demande s’il est prêt pour la finale ?
« Ne vous en faites pas, monsieur l’arbitre, je suis gonflé à bloc ! »', 'non', '2007-03-28 19:41:03');
INSERT INTO a_pour_mot_cle VALUES (614, 9);
INSERT INTO a_pour_mot_cle VALUES (614, 6);

INSERT INTO blague VALUES (615, 'Un bémol pour la voisine', 'Ma voisine joue du trombone tous les matins à six heures. Hier, je suis monté lui demander gentiment de mettre un bémol. Ce matin, à six heures pile, elle a rejoué exactement le même morceau… un demi-ton plus bas.', 'non', '2007-03-28 19:45:04');
INSERT INTO a_pour_mot_cle VALUES (615, 16);
INSERT INTO a_pour_mot_cle VALUES (615, 14);
INSERT INTO a_pour_mot_cle VALUES (615, 15);

INSERT INTO blague VALUES (616, 'Un cadeau bien emballé', 'Pour mon anniversaire, mon fils m’a offert un livre intitulé « Apprendre à être patient ».
Il l’avait emballé dans dix-sept couches de papier cadeau, chacune fermée avec au moins un mètre de ruban adhésif.
Au bout de vingt minutes, avant même d’avoir vu la couverture, j’avais déjà bien avancé dans le premier chapitre.', 'non', '2007-03-29 17:08:53');
INSERT INTO a_pour_mot_cle VALUES (616, 20);
INSERT INTO a_pour_mot_cle VALUES (616, 8);

INSERT INTO blague VALUES (617, 'Papi entend ce qu’il veut', '— Papi, tu as entendu ce que je t’ai dit ?
— Hein ? Quoi ? Parle plus fort, mon petit !
— Je disais juste : tu veux un morceau de chocolat ?
— Oh, volontiers, c’est gentil. Noir, si tu en as.', 'non', '2007-03-30 10:28:36');
INSERT INTO a_pour_mot_cle VALUES (617, 8);

INSERT INTO blague VALUES (618, 'Le marin et la terre ferme', 'Quel est le comble pour un vieux marin ?
C’est de passer quarante ans en mer sans jamais être malade, puis d’attraper le mal de terre le jour de sa retraite.', 'non', '2007-03-30 12:42:51');
INSERT INTO a_pour_mot_cle VALUES (618, 17);
INSERT INTO a_pour_mot_cle VALUES (618, 6);
INSERT INTO a_pour_mot_cle VALUES (618, 22);

INSERT INTO blague VALUES (619, 'La chorale des poissons', 'Dans la chorale de l’océan, chacun a sa place. La raie ne chante qu’en ré. La sole fait tous les solos. Le bar, bien sûr, est baryton. Et la carpe ouvre grand la bouche en rythme, mais elle fait seulement semblant.', 'non', '2007-03-31 11:05:17');
INSERT INTO a_pour_mot_cle VALUES (619, 1);
INSERT INTO a_pour_mot_cle VALUES (619, 14);
INSERT INTO a_pour_mot_cle VALUES (619, 15);

INSERT INTO blague VALUES (620, 'Puis-je ou je peux', '— Maîtresse, est-ce que je peux sortir ma trousse ?
— On ne dit pas « est-ce que je peux », Toto, on dit « puis-je ».
— D’accord. Puis-je sortir ma trousse ?
— Oui, tu peux.
— Ah ! Vous voyez, maîtresse, vous aussi vous dites « tu peux ».', 'non', '2007-03-31 12:56:39');
INSERT INTO a_pour_mot_cle VALUES (620, 2);
INSERT INTO a_pour_mot_cle VALUES (620, 7);
INSERT INTO a_pour_mot_cle VALUES (620, 15);

INSERT INTO blague VALUES (621, 'L’ascenseur de l’immeuble', 'Dans notre immeuble, l’ascenseur est si lent que les gens du cinquième emportent un livre.
Ceux du huitième emportent un pique-nique.', 'non', '2007-04-05 16:17:25');
INSERT INTO a_pour_mot_cle VALUES (621, 16);
INSERT INTO a_pour_mot_cle VALUES (621, 12);

INSERT INTO blague VALUES (622, 'Les œufs en neige de Toto', '— Toto, tu peux battre les œufs en neige ?
Toto regarde longuement par la fenêtre.
— Impossible, maman, il fait grand soleil.', 'non', '2007-04-06 07:11:51');
INSERT INTO a_pour_mot_cle VALUES (622, 19);
INSERT INTO a_pour_mot_cle VALUES (622, 2);
INSERT INTO a_pour_mot_cle VALUES (622, 22);

INSERT INTO blague VALUES (623, 'Les trois entreprises intéressées', '— Monsieur le directeur, je viens vous demander une augmentation. Je vous préviens : trois entreprises s’intéressent à moi.
— Ah oui ? Lesquelles ?
— La compagnie d’électricité, ma banque et mon propriétaire.', 'non', '2007-04-07 10:47:31');
INSERT INTO a_pour_mot_cle VALUES (623, 4);

INSERT INTO blague VALUES (624, 'J’y suis déjà allé', 'Le soir de son premier jour de CP, Jules raconte sa journée à ses parents :
— C’était très bien ! On a chanté, on a dessiné, on a joué dans la cour.
— Formidable ! Alors tu es content d’y retourner demain ?
— Demain ? Mais j’y suis déjà allé ce matin !', 'non', '2007-04-11 15:49:05');
INSERT INTO a_pour_mot_cle VALUES (624, 7);
INSERT INTO a_pour_mot_cle VALUES (624, 8);

INSERT INTO blague VALUES (625, 'Le voisin boulanger', 'Mon voisin est boulanger. Quand je rentre du travail, il va se coucher. Quand je me lève, il a déjà fini sa journée.
En dix ans, nous ne nous sommes jamais croisés éveillés. Pourtant, nous nous entendons à merveille : il me laisse une baguette sur le paillasson, et je lui laisse un petit mot pour dire qu’elle était délicieuse.
C’est le voisin le plus sympathique que j’aie jamais eu. Et je ne l’ai jamais vu.', 'non', '2007-04-12 21:36:56');
INSERT INTO a_pour_mot_cle VALUES (625, 4);
INSERT INTO a_pour_mot_cle VALUES (625, 16);

INSERT INTO blague VALUES (626, 'L’exposé sur les castors', 'La maîtresse rend les exposés sur les castors.
— Toto, ton travail est très bien écrit. Dommage que la dernière phrase soit : « Pour lire la suite, cliquez ici. »', 'non', '2007-04-13 20:23:04');
INSERT INTO a_pour_mot_cle VALUES (626, 5);
INSERT INTO a_pour_mot_cle VALUES (626, 2);
INSERT INTO a_pour_mot_cle VALUES (626, 7);

INSERT INTO blague VALUES (627, 'La définition de la patience', '— Papa, c’est quoi, la patience ?
— C’est attendre sans râler.
— Et quand on attend en râlant ?
— Ça s’appelle un dimanche soir dans les bouchons.', 'non', '2007-04-13 22:23:21');
INSERT INTO a_pour_mot_cle VALUES (627, 8);
INSERT INTO a_pour_mot_cle VALUES (627, 17);

INSERT INTO blague VALUES (628, 'Le brouillard à cache-cache', 'Pourquoi le brouillard ne gagne-t-il jamais à cache-cache ?
Parce qu’il se lève toujours avant la fin de la partie.', 'non', '2007-04-16 08:31:06');
INSERT INTO a_pour_mot_cle VALUES (628, 22);
INSERT INTO a_pour_mot_cle VALUES (628, 6);
INSERT INTO a_pour_mot_cle VALUES (628, 15);

INSERT INTO blague VALUES (629, 'Le poisson tout pâle', '— Maman, mon poisson rouge est devenu tout pâle.
— Il est peut-être malade, Toto ?
— Je crois pas. Le chat vient de passer devant l’aquarium en se léchant les babines.', 'non', '2007-04-18 11:10:40');
INSERT INTO a_pour_mot_cle VALUES (629, 2);
INSERT INTO a_pour_mot_cle VALUES (629, 1);
INSERT INTO a_pour_mot_cle VALUES (629, 8);

INSERT INTO blague VALUES (630, 'Les parallèles patientes', 'Deux droites parallèles marchent côte à côte depuis des années.
— Tu crois qu’un jour on se rencontrera ?
— Le professeur a dit que oui, à l’infini.
— C’est loin, l’infini ?
— Je ne sais pas. Mais emporte un sandwich.', 'non', '2007-04-19 12:14:28');
INSERT INTO a_pour_mot_cle VALUES (630, 18);
INSERT INTO a_pour_mot_cle VALUES (630, 12);

INSERT INTO blague VALUES (631, 'Le fantôme distrait', 'Un fantôme se présente au bureau des objets trouvés.
— Bonjour, j’ai perdu mon drap hier soir dans le bus.
— Pouvez-vous me le décrire ?
— Blanc, avec deux trous pour les yeux. Sans lui, je me sens complètement transparent.', 'non', '2007-04-19 12:54:29');
INSERT INTO a_pour_mot_cle VALUES (631, 12);

INSERT INTO blague VALUES (632, 'Chez papi et mamie', 'Pendant les vacances chez papi et mamie, on a le droit de tout : se coucher tard, manger des bonbons, regarder des dessins animés au petit déjeuner.
Le dernier jour, maman téléphone :
— Alors, ils ont été sages ?
— Parfaitement sages, répond mamie. Il faut dire qu’on ne leur a rien interdit.', 'non', '2007-04-19 17:33:31');
INSERT INTO a_pour_mot_cle VALUES (632, 8);
INSERT INTO a_pour_mot_cle VALUES (632, 13);

INSERT INTO blague VALUES (633, 'L’hippopotame au tableau', '— Toto, viens écrire « hippopotame » au tableau.
— Je peux écrire « chat » à la place, maîtresse ?
— Et pourquoi donc ?
— Le tableau n’est pas assez grand pour un hippopotame.', 'non', '2007-04-24 07:13:29');
INSERT INTO a_pour_mot_cle VALUES (633, 2);
INSERT INTO a_pour_mot_cle VALUES (633, 7);
INSERT INTO a_pour_mot_cle VALUES (633, 1);

INSERT INTO blague VALUES (634, 'Le plus beau discours de papi', 'Au mariage de ma cousine, papi a fait un discours de vingt minutes sans s’apercevoir que son micro était éteint.
Quand il s’est tu, toute la salle a applaudi. C’était son discours le plus apprécié.', 'non', '2007-04-26 20:18:46');
INSERT INTO a_pour_mot_cle VALUES (634, 20);
INSERT INTO a_pour_mot_cle VALUES (634, 8);

INSERT INTO blague VALUES (635, 'Les arbres et les examens', 'Pourquoi les arbres ont-ils si peur des examens du mois de juin ?
Parce qu’avec la chaleur, ils risquent de sécher.', 'non', '2007-04-28 13:27:13');
INSERT INTO a_pour_mot_cle VALUES (635, 6);
INSERT INTO a_pour_mot_cle VALUES (635, 22);
INSERT INTO a_pour_mot_cle VALUES (635, 7);

INSERT INTO blague VALUES (636, 'La page quatre', 'Ma fille a écrit au Père Noël une lettre de six pages, recto verso.
À la fin, elle a ajouté, très raisonnable : « Si c’est trop, tu peux enlever la page 4. »
J’ai regardé la page 4. Il n’y avait qu’une ligne : « Un cadeau pour papa. »', 'non', '2007-04-29 12:05:45');
INSERT INTO a_pour_mot_cle VALUES (636, 20);
INSERT INTO a_pour_mot_cle VALUES (636, 8);

INSERT INTO blague VALUES (637, 'Le dictionnaire mal rangé', '— Toto, tu as cherché le mot « photographie » dans le dictionnaire ?
— Oui, maîtresse, pendant une heure. Il n’y est pas.
— Où l’as-tu cherché ?
— À la lettre F. Franchement, ce dictionnaire est très mal rangé.', 'non', '2007-04-29 17:34:16');
INSERT INTO a_pour_mot_cle VALUES (637, 2);
INSERT INTO a_pour_mot_cle VALUES (637, 7);
INSERT INTO a_pour_mot_cle VALUES (637, 15);

INSERT INTO blague VALUES (638, 'Le poisson rouge veut la mer', 'Notre poisson rouge tourne en rond dans son bocal depuis des années. Hier, il nous a fait comprendre qu’il voulait déménager : il a collé contre la vitre une petite annonce découpée dans le journal, « Bocal avec vue sur mer, calme, proche des commerces ».', 'non', '2007-04-29 22:34:36');
INSERT INTO a_pour_mot_cle VALUES (638, 12);
INSERT INTO a_pour_mot_cle VALUES (638, 1);

INSERT INTO blague VALUES (639, 'Les pauses du petit frère', 'Papa avait prévu que le trajet jusqu’à la mer durerait six heures.
Il avait tout compté : l’essence, les bouchons, le pique-nique.
Il avait simplement oublié de compter mon petit frère, qui a demandé à s’arrêter onze fois.
Nous sommes arrivés le lendemain.', 'non', '2007-05-01 12:02:35');
INSERT INTO a_pour_mot_cle VALUES (639, 13);
INSERT INTO a_pour_mot_cle VALUES (639, 17);
INSERT INTO a_pour_mot_cle VALUES (639, 8);

INSERT INTO blague VALUES (640, 'L’écho en vacances', 'Arrivé au sommet, j’ai crié de toutes mes forces : « Bonjour ! » Quelques secondes plus tard, la montagne m’a répondu : « Vous êtes bien sur le répondeur de l’écho. Je suis en congé jusqu’à lundi, laissez un message après le bip. »', 'non', '2007-05-01 13:33:17');
INSERT INTO a_pour_mot_cle VALUES (640, 12);
INSERT INTO a_pour_mot_cle VALUES (640, 22);
INSERT INTO a_pour_mot_cle VALUES (640, 13);

INSERT INTO blague VALUES (641, 'L’horloge têtue', 'Cette nuit, tout le monde a passé sa montre à l’heure d’hiver. Sauf la vieille horloge du salon, qui refuse : « J’ai mis six mois à prendre une heure d’avance, ce n’est pas pour reculer maintenant. »', 'non', '2007-05-01 18:19:36');
INSERT INTO a_pour_mot_cle VALUES (641, 12);

INSERT INTO blague VALUES (642, 'L’homme ascenseur', '— Docteur, je me prends pour un ascenseur.
— Et comment vous sentez-vous en ce moment ?
— Ça dépend des jours : j’ai des hauts et des bas.
— Bon. Asseyez-vous, nous allons reprendre depuis le rez-de-chaussée.', 'non', '2007-05-03 15:35:01');
INSERT INTO a_pour_mot_cle VALUES (642, 3);
INSERT INTO a_pour_mot_cle VALUES (642, 12);

INSERT INTO blague VALUES (643, 'Le secret du potager', 'Mon voisin a le plus beau potager de la rue. Je lui ai demandé son secret.
— J’arrose le soir, je désherbe le matin, et je ne laisse jamais une limace approcher.
— Et comment faites-vous, pour les limaces ?
— Je leur indique votre jardin.', 'non', '2007-05-05 07:29:53');
INSERT INTO a_pour_mot_cle VALUES (643, 22);
INSERT INTO a_pour_mot_cle VALUES (643, 16);

INSERT INTO blague VALUES (644, 'La tortue flashée', 'Le radar de la route nationale a flashé une tortue à cent dix kilomètres à l’heure.
Les gendarmes ont mené l’enquête pendant trois semaines. Leur conclusion : elle était tranquillement installée sur la galerie d’une voiture de vacanciers, entre deux valises.
Elle s’en est tirée avec un simple avertissement. Et une casquette, pour le vent.', 'non', '2007-05-07 13:08:10');
INSERT INTO a_pour_mot_cle VALUES (644, 21);
INSERT INTO a_pour_mot_cle VALUES (644, 1);
INSERT INTO a_pour_mot_cle VALUES (644, 12);

INSERT INTO blague VALUES (645, 'Le bonnet des montagnes', 'Pourquoi les montagnes mettent-elles un bonnet blanc tous les hivers ?
Parce que c’est toujours par le sommet qu’on attrape froid.', 'non', '2007-05-09 09:03:54');
INSERT INTO a_pour_mot_cle VALUES (645, 6);
INSERT INTO a_pour_mot_cle VALUES (645, 22);

INSERT INTO blague VALUES (646, 'Un peu plus de plâtre', '— Docteur, est-ce que mon bras sera guéri pour lundi ?
— Oui, Toto, tu pourras écrire sans problème.
— Ah… Et vous pourriez pas rajouter un peu de plâtre ? Lundi, j’ai un contrôle de conjugaison.', 'non', '2007-05-09 13:40:56');
INSERT INTO a_pour_mot_cle VALUES (646, 3);
INSERT INTO a_pour_mot_cle VALUES (646, 2);
INSERT INTO a_pour_mot_cle VALUES (646, 7);

INSERT INTO blague VALUES (647, 'Le train et les feuilles mortes', '« Mesdames et messieurs, en raison de feuilles mortes sur la voie, notre train aura environ quarante minutes de retard. Nous vous prions de nous excuser : l’automne est arrivé sans prévenir, comme chaque année. »', 'non', '2007-05-10 15:33:57');
INSERT INTO a_pour_mot_cle VALUES (647, 17);
INSERT INTO a_pour_mot_cle VALUES (647, 22);

INSERT INTO blague VALUES (648, 'La collection de la petite souris', 'Quel est l’animal qui a le plus de dents ?
La petite souris : elle en ramasse sous les oreillers du monde entier depuis des siècles.', 'non', '2007-05-11 16:46:08');
INSERT INTO a_pour_mot_cle VALUES (648, 6);
INSERT INTO a_pour_mot_cle VALUES (648, 1);

INSERT INTO blague VALUES (649, 'Le rôti du dimanche', 'Chez les Martin, le dimanche, on est dix-huit autour de la table : six pour manger le rôti, et douze pour donner leur avis sur sa cuisson.', 'non', '2007-05-13 15:47:31');
INSERT INTO a_pour_mot_cle VALUES (649, 8);
INSERT INTO a_pour_mot_cle VALUES (649, 19);

INSERT INTO blague VALUES (650, 'Une fille un peu pâle', 'Monsieur et Madame Némie ont une fille. Comment s’appelle-t-elle ?
Anne. Anne Némie.', 'non', '2007-05-14 13:08:58');
INSERT INTO a_pour_mot_cle VALUES (650, 10);
INSERT INTO a_pour_mot_cle VALUES (650, 3);
INSERT INTO a_pour_mot_cle VALUES (650, 15);

INSERT INTO blague VALUES (651, 'Les conseils de papi', 'Pendant le match à la télévision, papi crie des conseils à l’entraîneur : « Fais-le entrer ! Change de tactique ! Mais réveille-toi ! »
— Il ne t’entend pas, tu sais, soupire mamie.
— Je sais bien. C’est pour ça qu’ils perdent.', 'non', '2007-05-14 19:45:37');
INSERT INTO a_pour_mot_cle VALUES (651, 9);
INSERT INTO a_pour_mot_cle VALUES (651, 8);

INSERT INTO blague VALUES (652, 'Cinq minutes de calme', '— Maman, comment tu fais pour toujours savoir quand je fais une bêtise ? Tu as des yeux derrière la tête ?
— Pas besoin.
— Alors comment ?
— Quand je ne t’entends plus depuis cinq minutes, c’est qu’il y a une bêtise en cours.', 'non', '2007-05-19 18:02:26');
INSERT INTO a_pour_mot_cle VALUES (652, 8);

INSERT INTO blague VALUES (653, 'Le client indécis', 'Depuis vingt minutes, un client feuillette la carte sans rien choisir.
— Monsieur a-t-il besoin d’un conseil ?
— Oui. Qu’est-ce que vous prendriez, vous, à ma place ?
— À votre place ? Je prendrais une décision.', 'non', '2007-05-25 18:45:35');
INSERT INTO a_pour_mot_cle VALUES (653, 11);

INSERT INTO blague VALUES (654, 'Le zèbre au supermarché', 'Un zèbre fait ses courses au supermarché. Arrivé à la caisse, il pose son panier et se penche pour attraper son porte-monnaie.
Bip !
— Trois euros quarante, s’il vous plaît, dit la caissière.', 'non', '2007-05-25 21:59:27');
INSERT INTO a_pour_mot_cle VALUES (654, 1);
INSERT INTO a_pour_mot_cle VALUES (654, 12);

INSERT INTO blague VALUES (655, 'Les sardines et le bus', 'Dans leur boîte en fer, sur l’étagère de l’épicerie, deux sardines regardent par la vitrine un bus qui passe à l’heure de pointe, plein à craquer.
— Les pauvres… murmure la plus jeune. Ils sont serrés comme des humains.', 'non', '2007-05-26 09:26:36');
INSERT INTO a_pour_mot_cle VALUES (655, 1);
INSERT INTO a_pour_mot_cle VALUES (655, 17);

INSERT INTO blague VALUES (656, 'La plainte de l’escargot', 'Un escargot entre à la gendarmerie, tout essoufflé, trois jours après les faits.
— Je veux porter plainte : une tortue m’a doublé sur la route à une vitesse folle !
— Vous avez relevé sa plaque ?
— Non, elle est passée trop vite. Je n’ai vu que sa carapace.', 'non', '2007-05-27 15:29:30');
INSERT INTO a_pour_mot_cle VALUES (656, 12);
INSERT INTO a_pour_mot_cle VALUES (656, 21);
INSERT INTO a_pour_mot_cle VALUES (656, 1);

INSERT INTO blague VALUES (657, 'Regarder avec les doigts', 'Au musée, la maman de Toto le prévient :
— Ici, on ne touche à rien, on regarde seulement.
— D’accord, maman.
Devant une statue, Toto tend la main.
— Toto ! J’ai dit : on regarde !
— Mais je regarde, maman. Avec les doigts, je vois beaucoup mieux.', 'non', '2007-05-27 17:54:55');
INSERT INTO a_pour_mot_cle VALUES (657, 2);
INSERT INTO a_pour_mot_cle VALUES (657, 8);
INSERT INTO a_pour_mot_cle VALUES (657, 13);

INSERT INTO blague VALUES (658, 'La tondeuse empruntée', '— Bonjour, voisin ! Est-ce que vous pourriez me prêter votre tondeuse pour le week-end ?
— Bien sûr… Mais vous n’avez pas de jardin !
— Moi, non. Mais vous, si. Et dimanche matin, j’aimerais bien faire la grasse matinée.', 'non', '2007-05-29 08:25:17');
INSERT INTO a_pour_mot_cle VALUES (658, 16);

INSERT INTO blague VALUES (659, 'La soupe de mamie', '— Mamie, ta soupe est tellement épaisse que la cuillère tient debout toute seule !
— C’est fait exprès, mon chéri. Comme ça, tu la retrouves plus facilement.', 'non', '2007-05-29 08:36:47');
INSERT INTO a_pour_mot_cle VALUES (659, 19);
INSERT INTO a_pour_mot_cle VALUES (659, 8);

INSERT INTO blague VALUES (660, 'De mon temps', '— De mon temps, dit papi, on n’avait pas de téléphone portable.
— Ah bon ? Alors comment tu faisais pour ne pas répondre quand ta maman t’appelait ?
— Je faisais semblant de ne pas entendre. Comme toi avec ton portable, finalement.', 'non', '2007-05-30 09:29:07');
INSERT INTO a_pour_mot_cle VALUES (660, 8);
INSERT INTO a_pour_mot_cle VALUES (660, 5);

INSERT INTO blague VALUES (661, 'La loupe qui exagère', 'Pourquoi ne faut-il rien raconter à une loupe ?
Parce qu’elle grossit tout.', 'non', '2007-06-02 17:53:45');
INSERT INTO a_pour_mot_cle VALUES (661, 18);
INSERT INTO a_pour_mot_cle VALUES (661, 6);
INSERT INTO a_pour_mot_cle VALUES (661, 15);

INSERT INTO blague VALUES (662, 'Le chien et la télécommande', 'Notre chien a mâchouillé la télécommande tout un après-midi.
Depuis, chaque fois qu’il aboie, la télévision change de chaîne. C’est donc lui qui choisit le programme du soir, et bizarrement, nous regardons beaucoup d’émissions de cuisine.', 'non', '2007-06-02 18:58:03');
INSERT INTO a_pour_mot_cle VALUES (662, 1);
INSERT INTO a_pour_mot_cle VALUES (662, 8);
INSERT INTO a_pour_mot_cle VALUES (662, 12);

INSERT INTO blague VALUES (663, 'L’usine de crayons', 'Pourquoi l’ouvrier de l’usine de crayons a-t-il été félicité par son chef ?
Parce qu’il avait toujours bonne mine.', 'non', '2007-06-03 12:06:30');
INSERT INTO a_pour_mot_cle VALUES (663, 4);
INSERT INTO a_pour_mot_cle VALUES (663, 6);
INSERT INTO a_pour_mot_cle VALUES (663, 15);

INSERT INTO blague VALUES (664, 'D’où vient le lait', 'En classe verte à la ferme, la maîtresse demande :
— Toto, d’où vient le lait ?
— Du frigo, maîtresse.
— Et avant le frigo ?
— Du supermarché.
— Et avant le supermarché ?
Toto réfléchit longuement :
— D’un camion !
Derrière la barrière, la vache lève les yeux au ciel.', 'non', '2007-06-04 11:44:24');
INSERT INTO a_pour_mot_cle VALUES (664, 1);
INSERT INTO a_pour_mot_cle VALUES (664, 2);
INSERT INTO a_pour_mot_cle VALUES (664, 7);

INSERT INTO blague VALUES (665, 'Le rhume du siècle', 'Cette semaine, j’ai tellement éternué que le marchand de mouchoirs m’a envoyé une carte de vœux.
Il me souhaite une excellente santé… mais pas trop vite.', 'non', '2007-06-04 15:06:26');
INSERT INTO a_pour_mot_cle VALUES (665, 3);
INSERT INTO a_pour_mot_cle VALUES (665, 20);

INSERT INTO blague VALUES (666, 'L’échelle de Toto', 'Le jour de la rentrée, Toto arrive à l’école avec une petite échelle sous le bras.
— Toto, qu’est-ce que tu fais avec cette échelle ?
— C’est papa qui l’a dit, maîtresse : cette année, je passe au niveau supérieur.', 'non', '2007-06-07 08:51:04');
INSERT INTO a_pour_mot_cle VALUES (666, 2);
INSERT INTO a_pour_mot_cle VALUES (666, 7);
INSERT INTO a_pour_mot_cle VALUES (666, 15);

INSERT INTO blague VALUES (667, 'La note de solfège', '— Alors, quelle note as-tu eue à ton examen de solfège ?
— Un si.
— Si quoi ?
— Si j’avais révisé, j’aurais eu mieux.', 'non', '2007-06-07 15:06:10');
INSERT INTO a_pour_mot_cle VALUES (667, 8);
INSERT INTO a_pour_mot_cle VALUES (667, 14);
INSERT INTO a_pour_mot_cle VALUES (667, 15);

INSERT INTO blague VALUES (668, 'L’impossible dans le dictionnaire', '— Maîtresse, papa dit toujours qu’« impossible n’est pas français ».
— C’est une phrase célèbre, Toto.
— Alors pourquoi ce mot est-il dans mon dictionnaire de français ? J’ai vérifié : il est entre « impoli » et « imposteur ».', 'non', '2007-06-08 21:23:32');
INSERT INTO a_pour_mot_cle VALUES (668, 2);
INSERT INTO a_pour_mot_cle VALUES (668, 7);
INSERT INTO a_pour_mot_cle VALUES (668, 15);

INSERT INTO blague VALUES (669, 'Toto et la presqu’île', '— Toto, qu’est-ce qu’une île ?
— C’est un morceau de terre entouré d’eau de tous les côtés, maîtresse.
— Très bien. Et une presqu’île ?
— C’est pareil, mais l’eau n’a pas eu le temps de finir.', 'non', '2007-06-10 09:52:33');
INSERT INTO a_pour_mot_cle VALUES (669, 2);
INSERT INTO a_pour_mot_cle VALUES (669, 7);
INSERT INTO a_pour_mot_cle VALUES (669, 22);

INSERT INTO blague VALUES (670, 'Papa, l’indispensable', 'Papa dit toujours qu’au bureau, il est indispensable. Pourtant, pendant ses trois semaines de vacances, personne n’a remarqué son absence. Sauf la plante verte, qui n’a pas été arrosée une seule fois.', 'non', '2007-06-10 21:30:46');
INSERT INTO a_pour_mot_cle VALUES (670, 4);
INSERT INTO a_pour_mot_cle VALUES (670, 8);

INSERT INTO blague VALUES (671, 'Le clown trop sérieux', 'Le clown a été renvoyé du cirque. Motif : il prenait son travail beaucoup trop au sérieux.', 'non', '2007-06-11 14:52:44');
INSERT INTO a_pour_mot_cle VALUES (671, 4);
INSERT INTO a_pour_mot_cle VALUES (671, 12);

INSERT INTO blague VALUES (672, 'Les petits chevaux du réveillon', 'Chaque année, après le repas de Noël, toute la famille joue aux petits chevaux.
Chaque année, tonton Marc triche.
Et chaque année, mamie fait semblant de ne rien voir.
Il faut dire qu’elle triche aussi, mais beaucoup mieux que lui.', 'non', '2007-06-13 10:25:12');
INSERT INTO a_pour_mot_cle VALUES (672, 8);
INSERT INTO a_pour_mot_cle VALUES (672, 20);

INSERT INTO blague VALUES (673, 'La poire et les chamailleries', 'Pourquoi la poire est-elle la meilleure pour mettre fin aux chamailleries ?
Parce qu’elle propose toujours de couper la poire en deux.', 'non', '2007-06-18 15:03:54');
INSERT INTO a_pour_mot_cle VALUES (673, 6);
INSERT INTO a_pour_mot_cle VALUES (673, 19);
INSERT INTO a_pour_mot_cle VALUES (673, 15);

INSERT INTO blague VALUES (674, 'Le livre de recettes de mamie', 'Dans le vieux livre de recettes de mamie, toutes les pages sont impeccables.
Sauf une, couverte de taches, dont on ne peut plus lire un seul mot.
C’est celle du gâteau au chocolat, évidemment.
Mamie n’en a plus besoin : elle la connaît par cœur.', 'non', '2007-06-19 11:47:32');
INSERT INTO a_pour_mot_cle VALUES (674, 19);
INSERT INTO a_pour_mot_cle VALUES (674, 8);

INSERT INTO blague VALUES (675, 'Le collègue portemanteau', 'L’ophtalmologiste a prescrit des lunettes neuves à Monsieur Leroy. En arrivant au bureau, il fait une découverte étonnante : le collègue discret qui partageait son bureau depuis trois ans est un portemanteau.
Il est un peu déçu. C’était le seul qui ne lui coupait jamais la parole.', 'non', '2007-06-21 18:03:07');
INSERT INTO a_pour_mot_cle VALUES (675, 3);
INSERT INTO a_pour_mot_cle VALUES (675, 4);

INSERT INTO blague VALUES (676, 'Le crabe et le créneau', 'Un crabe passe son permis de conduire. L’examinateur n’a jamais vu ça : le créneau est parfait, du premier coup, sans une seule manœuvre.
— Bravo ! Maintenant, nous allons essayer d’avancer tout droit.
Le crabe a été recalé.', 'non', '2007-06-22 19:08:45');
INSERT INTO a_pour_mot_cle VALUES (676, 1);
INSERT INTO a_pour_mot_cle VALUES (676, 17);

INSERT INTO blague VALUES (677, 'Bleu et qui siffle', 'Qu’est-ce qui est bleu, qui siffle, qui agite les bras au milieu de la route et qui ne s’envole jamais ?
Un gendarme qui fait la circulation. Si ça s’envole, c’est une mésange qui a trouvé un sifflet.', 'non', '2007-06-24 08:16:31');
INSERT INTO a_pour_mot_cle VALUES (677, 21);
INSERT INTO a_pour_mot_cle VALUES (677, 6);
INSERT INTO a_pour_mot_cle VALUES (677, 12);

INSERT INTO blague VALUES (678, 'Le serveur qui a le cafard', 'Quel est le comble pour un serveur ?
C’est d’avoir un coup de blues et de se dire qu’il ne sert à rien.', 'non', '2007-06-24 09:48:23');
INSERT INTO a_pour_mot_cle VALUES (678, 11);
INSERT INTO a_pour_mot_cle VALUES (678, 6);
INSERT INTO a_pour_mot_cle VALUES (678, 15);

INSERT INTO blague VALUES (679, 'Le sel et le sucre', 'Dimanche, papa a confondu le pot de sel et le pot de sucre.
Le gâteau au yaourt avait un drôle de goût, mais ce n’était pas le pire.
Le pire, c’étaient les frites saupoudrées de sucre.
Mon petit frère, lui, a demandé si on pouvait en refaire le lendemain.', 'non', '2007-06-25 09:27:48');
INSERT INTO a_pour_mot_cle VALUES (679, 19);
INSERT INTO a_pour_mot_cle VALUES (679, 8);

INSERT INTO blague VALUES (680, 'Le synonyme bien pratique', '— Qui peut me dire ce qu’est un synonyme ?
— C’est le mot qu’on écrit quand on ne sait pas écrire l’autre, madame.', 'non', '2007-06-25 23:07:45');
INSERT INTO a_pour_mot_cle VALUES (680, 7);
INSERT INTO a_pour_mot_cle VALUES (680, 15);

INSERT INTO blague VALUES (681, 'Les claquettes du dessus', 'Toutes les nuits, j’entendais des petits bruits secs au-dessus de ma chambre : clac, clac, clac, des centaines de fois.
J’ai fini par monter voir. Le voisin était désolé :
— Excusez-moi, c’est mon mille-pattes. Il prend des cours de claquettes, et il n’a toujours pas trouvé par quel pied commencer.', 'non', '2007-06-26 07:20:27');
INSERT INTO a_pour_mot_cle VALUES (681, 16);
INSERT INTO a_pour_mot_cle VALUES (681, 12);
INSERT INTO a_pour_mot_cle VALUES (681, 1);

INSERT INTO blague VALUES (682, 'Rien à voir', 'Devant le château, un gendarme règle le flot des voitures en répétant :
— Circulez, il n’y a rien à voir ! Circulez !
Un touriste baisse sa vitre, vexé :
— Comment ça, rien à voir ? J’ai fait six cents kilomètres pour le visiter !', 'non', '2007-06-26 07:47:53');
INSERT INTO a_pour_mot_cle VALUES (682, 21);
INSERT INTO a_pour_mot_cle VALUES (682, 13);

INSERT INTO blague VALUES (683, 'Le rossignol disqualifié', 'Le rossignol a été éliminé du concours de chant de la forêt.
Le jury, composé d’un corbeau, d’une pie et d’un crapaud, l’a accusé de chanter en play-back : c’était beaucoup trop juste pour être vrai.', 'non', '2007-06-26 23:58:18');
INSERT INTO a_pour_mot_cle VALUES (683, 1);
INSERT INTO a_pour_mot_cle VALUES (683, 14);

INSERT INTO blague VALUES (684, 'L’oxygène et le potassium', 'Pourquoi l’oxygène et le potassium s’entendent-ils si bien ?
Parce qu’ensemble, ils sont O.K.', 'non', '2007-06-29 15:18:50');
INSERT INTO a_pour_mot_cle VALUES (684, 18);
INSERT INTO a_pour_mot_cle VALUES (684, 6);
INSERT INTO a_pour_mot_cle VALUES (684, 15);

INSERT INTO blague VALUES (685, 'Le moniteur de ski', 'Le moniteur de ski explique : « Pliez les genoux, regardez loin devant vous, et surtout, restez détendus. »
Papa a tout fait parfaitement : les genoux, le regard, la détente. Il avait juste oublié la partie sur le freinage.
On l’a retrouvé en bas de la piste, à la terrasse du chalet. Il a juré qu’il avait toujours eu l’intention de s’arrêter là.', 'non', '2007-06-29 16:44:15');
INSERT INTO a_pour_mot_cle VALUES (685, 9);
INSERT INTO a_pour_mot_cle VALUES (685, 22);
INSERT INTO a_pour_mot_cle VALUES (685, 8);

INSERT INTO blague VALUES (686, 'La doudoune de monsieur Lenoir', '— Respirez bien fort… Toussez… Encore une fois… Parfait, vous pouvez vous rhabiller.
— Alors, docteur, c’est grave ?
— Je n’en sais rien, monsieur Lenoir. La prochaine fois, enlevez votre doudoune : pendant cinq minutes, je n’ai entendu que des plumes.', 'non', '2007-06-30 19:13:23');
INSERT INTO a_pour_mot_cle VALUES (686, 3);

INSERT INTO blague VALUES (687, 'Bonne année tous les jours', 'Mon petit frère ne comprend pas pourquoi on ne dit « Bonne année ! » que pendant le mois de janvier. Alors il a décidé de le dire tous les jours, jusqu’en décembre. Comme ça, il est sûr qu’elle sera bonne.', 'non', '2007-07-03 19:47:27');
INSERT INTO a_pour_mot_cle VALUES (687, 20);
INSERT INTO a_pour_mot_cle VALUES (687, 8);

INSERT INTO blague VALUES (688, 'Le bûcheron et la boulangerie', 'Pourquoi le bûcheron ne va-t-il jamais à la boulangerie ?
Parce qu’il a déjà plein de pins dans sa forêt. Le seul inconvénient, c’est qu’ils sont un peu durs à tartiner.', 'non', '2007-07-05 07:52:18');
INSERT INTO a_pour_mot_cle VALUES (688, 15);
INSERT INTO a_pour_mot_cle VALUES (688, 4);

INSERT INTO blague VALUES (689, 'Le fils qui chante faux', 'Monsieur et Madame Serole ont un fils qui chante si faux que le chien quitte la pièce dès qu’il ouvre la bouche. Comment s’appelle-t-il ?
Lucas. Lucas Serole.', 'non', '2007-07-09 09:08:07');
INSERT INTO a_pour_mot_cle VALUES (689, 10);
INSERT INTO a_pour_mot_cle VALUES (689, 14);

INSERT INTO blague VALUES (690, 'Le parapluie qui chasse la pluie', 'Depuis que j’ai acheté un parapluie, il ne pleut plus jamais les jours où je le prends. Il pleut seulement les jours où je l’oublie.
Les agriculteurs de la région se sont cotisés : ils me paient pour que je le laisse à la maison tout l’été.', 'non', '2007-07-10 12:49:32');
INSERT INTO a_pour_mot_cle VALUES (690, 22);
INSERT INTO a_pour_mot_cle VALUES (690, 12);

INSERT INTO blague VALUES (691, 'Quatre-vingt-dix bougies', 'Pour les quatre-vingt-dix ans de pépé, on a tenu à mettre toutes les bougies sur le gâteau.
Il a fallu trois personnes pour les allumer et deux minutes pour les souffler.
Le détecteur de fumée, lui, a commencé à chanter bien avant nous.', 'non', '2007-07-12 13:13:34');
INSERT INTO a_pour_mot_cle VALUES (691, 20);
INSERT INTO a_pour_mot_cle VALUES (691, 8);

INSERT INTO blague VALUES (692, 'Le mur le plus fin', 'Quelle est la chose la plus fine du monde ?
Le mur qui sépare ton oreiller de celui de ton voisin qui ronfle.', 'non', '2007-07-14 19:31:13');
INSERT INTO a_pour_mot_cle VALUES (692, 16);
INSERT INTO a_pour_mot_cle VALUES (692, 6);

INSERT INTO blague VALUES (693, 'Le volcan du dimanche', '— Toto, comment appelle-t-on un volcan qui ne se réveillera plus jamais ?
— Un volcan éteint, maîtresse.
— Et un volcan qui dort mais qui peut se réveiller ?
— Ça, c’est papa le dimanche matin : il gronde un peu, et il ne faut surtout pas s’en approcher avant son café.', 'non', '2007-07-16 07:11:58');
INSERT INTO a_pour_mot_cle VALUES (693, 2);
INSERT INTO a_pour_mot_cle VALUES (693, 7);
INSERT INTO a_pour_mot_cle VALUES (693, 8);

INSERT INTO blague VALUES (694, 'Les escargots et le beau temps', 'Chez les escargots, la météo est à l’envers.
— Quel temps pourri ! soupire maman escargot en regardant le grand soleil par la fenêtre. Pas une goutte de pluie à l’horizon. Les enfants, aujourd’hui, on ne sort pas !', 'non', '2007-07-16 10:16:47');
INSERT INTO a_pour_mot_cle VALUES (694, 22);
INSERT INTO a_pour_mot_cle VALUES (694, 1);

INSERT INTO blague VALUES (695, 'Une dictée sans virgules', '— Toto, il n’y a pas une seule virgule dans ta dictée !
— Je n’en ai pas eu besoin, maîtresse.
— Tout le monde a besoin de virgules !
— Moi, j’écris très vite : je n’ai pas le temps de respirer.', 'non', '2007-07-17 23:24:20');
INSERT INTO a_pour_mot_cle VALUES (695, 2);
INSERT INTO a_pour_mot_cle VALUES (695, 7);

INSERT INTO blague VALUES (696, 'La mise à jour interminable', 'Après trois heures de mise à jour, mon ordinateur a enfin redémarré. J’ai cherché partout ce qui avait changé.
J’ai fini par trouver : l’horloge en bas de l’écran affiche trois heures de plus.', 'non', '2007-07-18 11:31:50');
INSERT INTO a_pour_mot_cle VALUES (696, 5);
INSERT INTO a_pour_mot_cle VALUES (696, 4);

INSERT INTO blague VALUES (697, 'Deux copies identiques', '— Toto, ton exercice de maths est exactement le même que celui de ton voisin, au mot près.
— C’est normal, maîtresse : on a le même professeur.', 'non', '2007-07-22 19:25:06');
INSERT INTO a_pour_mot_cle VALUES (697, 2);
INSERT INTO a_pour_mot_cle VALUES (697, 7);

INSERT INTO blague VALUES (698, 'Le gaspacho et le café', '— Mademoiselle, ma soupe est froide !
— C’est normal, monsieur, c’est un gaspacho. Il se sert froid.
— Et mon café, il est froid aussi !
— Ah, lui, c’est une surprise du chef.', 'non', '2007-07-23 15:39:06');
INSERT INTO a_pour_mot_cle VALUES (698, 11);
INSERT INTO a_pour_mot_cle VALUES (698, 19);

INSERT INTO blague VALUES (699, 'Les combles du jardinier malchanceux', 'Quel est le comble pour un jardinier ?
C’est de se faire envoyer sur les roses, de se prendre un râteau, de se retrouver dans les choux… et, à la fin du mois, de ne plus avoir un radis.', 'non', '2007-07-24 14:52:01');
INSERT INTO a_pour_mot_cle VALUES (699, 6);
INSERT INTO a_pour_mot_cle VALUES (699, 22);
INSERT INTO a_pour_mot_cle VALUES (699, 15);

INSERT INTO blague VALUES (700, 'La surprise du chef', 'Un client lit la carte et s’arrête sur la dernière ligne.
— C’est quoi, « la surprise du chef » ?
— C’est le plat que le chef a choisi lui-même aujourd’hui, monsieur.
— Et quelle est la surprise ?
— L’addition.', 'non', '2007-07-24 18:57:10');
INSERT INTO a_pour_mot_cle VALUES (700, 11);

INSERT INTO blague VALUES (701, 'Le broyeur du stagiaire', 'La directrice s’approche du nouveau stagiaire, une feuille à la main.
— Vous savez vous servir de cette machine ?
— Bien sûr, madame.
Il prend la feuille, la glisse dans la fente, et la machine la réduit en confettis.
— Parfait, dit la directrice. Il m’en faudrait deux exemplaires pour la réunion.', 'non', '2007-07-25 08:40:40');
INSERT INTO a_pour_mot_cle VALUES (701, 4);

INSERT INTO blague VALUES (702, 'Un élève très discret', 'Sur le bulletin de Théo, une seule appréciation : « Élève très discret. »
— Discret comment ? demande sa maman au professeur principal.
— Disons que nous l’avons cherché toute l’année. Mais on nous assure qu’il venait.', 'non', '2007-07-26 11:29:45');
INSERT INTO a_pour_mot_cle VALUES (702, 7);
INSERT INTO a_pour_mot_cle VALUES (702, 8);

INSERT INTO blague VALUES (703, 'Les diaporamas de tata Josiane', 'Tata Josiane a découvert le courrier électronique. Depuis, elle transfère à toute la famille chaque diaporama qu’elle reçoit : des couchers de soleil, des chatons et des « Bonne journée à tous » avec des fleurs qui clignotent.
Dans ma boîte, il y a deux mille messages. Mille neuf cents viennent de tata Josiane.
Les cent autres, ce sont les « Merci tata » du reste de la famille, envoyés à tout le monde.', 'non', '2007-07-26 20:31:00');
INSERT INTO a_pour_mot_cle VALUES (703, 8);
INSERT INTO a_pour_mot_cle VALUES (703, 5);

INSERT INTO blague VALUES (704, 'La première crêpe', '— Ce n’est pas grave, dit maman, la première crêpe est toujours ratée.
Mon frère réfléchit un instant.
— Alors pourquoi on ne commence pas directement par la deuxième ?', 'non', '2007-07-27 11:17:50');
INSERT INTO a_pour_mot_cle VALUES (704, 19);
INSERT INTO a_pour_mot_cle VALUES (704, 8);

INSERT INTO blague VALUES (705, 'Le doigt qui fait mal partout', '— Docteur, j’ai mal partout ! Quand j’appuie sur mon genou, ça fait mal. Quand j’appuie sur mon épaule, ça fait mal. Et quand j’appuie sur mon nez, ça fait encore mal !
— Je vois. Vous avez le doigt cassé.', 'non', '2007-07-29 14:56:59');
INSERT INTO a_pour_mot_cle VALUES (705, 3);

INSERT INTO blague VALUES (706, 'Les arbres qui se déshabillent', 'En automne, juste au moment où il commence à faire froid, les arbres enlèvent toutes leurs feuilles. Au printemps, quand il se remet à faire bon, ils se rhabillent.
Et après, c’est à moi qu’on dit de mettre un bonnet.', 'non', '2007-07-30 17:29:20');
INSERT INTO a_pour_mot_cle VALUES (706, 22);
INSERT INTO a_pour_mot_cle VALUES (706, 12);

INSERT INTO blague VALUES (707, 'Le château de sable du petit frère', 'Mon petit frère voulait construire un château de sable plus grand que celui de la famille d’à côté.
Il a creusé, tassé, sculpté pendant tout l’après-midi.
À cinq heures, la marée est montée et a mis tout le monde d’accord.', 'non', '2007-08-02 08:41:57');
INSERT INTO a_pour_mot_cle VALUES (707, 13);
INSERT INTO a_pour_mot_cle VALUES (707, 22);

INSERT INTO blague VALUES (708, 'Le mécanicien timide', 'Quel est le comble pour un mécanicien ?
C’est de réparer tous les moteurs de la ville et de ne jamais réussir à faire démarrer une conversation.', 'non', '2007-08-03 11:36:28');
INSERT INTO a_pour_mot_cle VALUES (708, 17);
INSERT INTO a_pour_mot_cle VALUES (708, 4);
INSERT INTO a_pour_mot_cle VALUES (708, 6);

INSERT INTO blague VALUES (709, 'Monsieur et Madame Mosa', 'Monsieur et Madame Mosa ont une fille qui se couvre de petites fleurs jaunes chaque mois de février. Comment s’appelle-t-elle ?
Mimi. Mimi Mosa.', 'non', '2007-08-08 14:14:45');
INSERT INTO a_pour_mot_cle VALUES (709, 10);
INSERT INTO a_pour_mot_cle VALUES (709, 22);

INSERT INTO blague VALUES (710, 'Le départ à six heures', 'Cette année, papa avait un plan : partir à six heures du matin pour éviter les bouchons.
À six heures et deux minutes, nous étions sur l’autoroute, à l’arrêt.
Tout le monde avait eu la même idée que lui.
— C’est incroyable, a-t-il soupiré. On ne peut plus avoir une idée tranquille.', 'non', '2007-08-08 17:53:58');
INSERT INTO a_pour_mot_cle VALUES (710, 13);
INSERT INTO a_pour_mot_cle VALUES (710, 17);
INSERT INTO a_pour_mot_cle VALUES (710, 8);

INSERT INTO blague VALUES (711, 'Le chimiste sans blague', 'Pourquoi les chimistes racontent-ils si peu de blagues ?
Parce qu’ils ont peur de ne provoquer aucune réaction.', 'non', '2007-08-08 20:53:14');
INSERT INTO a_pour_mot_cle VALUES (711, 18);
INSERT INTO a_pour_mot_cle VALUES (711, 15);
INSERT INTO a_pour_mot_cle VALUES (711, 6);

INSERT INTO blague VALUES (712, 'Les poissons bien élevés', 'Pourquoi les poissons sont-ils si bien élevés ?
Parce qu’ils passent toute leur vie sur les bancs.', 'non', '2007-08-09 14:59:44');
INSERT INTO a_pour_mot_cle VALUES (712, 6);
INSERT INTO a_pour_mot_cle VALUES (712, 1);
INSERT INTO a_pour_mot_cle VALUES (712, 7);

INSERT INTO blague VALUES (713, 'Le biologiste puni', 'Où envoie-t-on un biologiste qui a fait une bêtise ?
En cellule.', 'non', '2007-08-10 10:56:04');
INSERT INTO a_pour_mot_cle VALUES (713, 18);
INSERT INTO a_pour_mot_cle VALUES (713, 6);
INSERT INTO a_pour_mot_cle VALUES (713, 15);

INSERT INTO blague VALUES (714, 'À l’année prochaine', 'Le dernier jour avant les vacances de Noël, Léo quitte la classe en criant :
— Au revoir, maîtresse ! À l’année prochaine !
La maîtresse, tout émue :
— Oh, Léo, tu vas me manquer ! Tu changes d’école ?
— Non, je reviens le 6 janvier.', 'non', '2007-08-10 14:27:06');
INSERT INTO a_pour_mot_cle VALUES (714, 20);
INSERT INTO a_pour_mot_cle VALUES (714, 7);

INSERT INTO blague VALUES (715, 'Papi tape avec un doigt', '— Papi, pourquoi tu écris tes messages avec un seul doigt ?
— Parce que les neuf autres n’ont pas encore eu leur permis, mon grand.', 'non', '2007-08-11 10:44:24');
INSERT INTO a_pour_mot_cle VALUES (715, 8);
INSERT INTO a_pour_mot_cle VALUES (715, 5);

INSERT INTO blague VALUES (716, 'Les trois choses au lait', '— Toto, cite-moi trois aliments qui contiennent du lait.
— Le fromage, le yaourt… et la vache, madame.', 'non', '2007-08-13 17:50:23');
INSERT INTO a_pour_mot_cle VALUES (716, 19);
INSERT INTO a_pour_mot_cle VALUES (716, 2);
INSERT INTO a_pour_mot_cle VALUES (716, 7);

INSERT INTO blague VALUES (717, 'Le téléphérique philosophe', 'Pourquoi le téléphérique garde-t-il toujours le moral ?
Comme tout le monde, il a des hauts et des bas. Mais lui, au moins, ils sont prévus dans son horaire.', 'non', '2007-08-13 18:04:24');
INSERT INTO a_pour_mot_cle VALUES (717, 17);
INSERT INTO a_pour_mot_cle VALUES (717, 22);
INSERT INTO a_pour_mot_cle VALUES (717, 15);

INSERT INTO blague VALUES (718, 'Le marathon en métro', '— Mon oncle a couru le marathon en deux heures !
— Deux heures ? C’est presque un record du monde !
— Oui, enfin… il a pris le métro entre le cinquième et le quarantième kilomètre.
— Et personne ne l’a vu ?
— Si, le contrôleur. C’est le seul qui a réussi à le rattraper.', 'non', '2007-08-15 14:22:35');
INSERT INTO a_pour_mot_cle VALUES (718, 9);
INSERT INTO a_pour_mot_cle VALUES (718, 17);

INSERT INTO blague VALUES (719, 'Des voisins impossibles', '— Je n’en peux plus de mes voisins ! Cette nuit encore, ils ont tapé contre le mur jusqu’à deux heures du matin.
— Quelle horreur ! Tu as dû très mal dormir.
— Non, ça va, je ne dormais pas. Je répétais mon solo de trompette.', 'non', '2007-08-16 10:54:25');
INSERT INTO a_pour_mot_cle VALUES (719, 16);
INSERT INTO a_pour_mot_cle VALUES (719, 14);

INSERT INTO blague VALUES (720, 'La calculatrice populaire', 'Pourquoi la calculatrice a-t-elle autant d’amis ?
Parce qu’on peut toujours compter sur elle.', 'non', '2007-08-20 13:36:06');
INSERT INTO a_pour_mot_cle VALUES (720, 18);
INSERT INTO a_pour_mot_cle VALUES (720, 6);
INSERT INTO a_pour_mot_cle VALUES (720, 15);

INSERT INTO blague VALUES (721, 'Le mode avion de mamie', 'Ma grand-mère a mis son téléphone en « mode avion ».
Depuis, chaque fois qu’elle le range dans son sac, elle lui murmure : « Mesdames et messieurs, nous allons traverser une zone de turbulences. »', 'non', '2011-06-29 16:35:27');
INSERT INTO a_pour_mot_cle VALUES (721, 5);
INSERT INTO a_pour_mot_cle VALUES (721, 8);
INSERT INTO a_pour_mot_cle VALUES (721, 17);

INSERT INTO blague VALUES (722, 'Allergie au lundi', '— Docteur, dit Toto, j’ai mal au ventre tous les lundis matin.
— Et le samedi ?
— Jamais.
— Et le mercredi ?
— Un petit peu le matin, mais ça passe vers midi.
Le médecin hoche la tête, très sérieux :
— Je vois. C’est une allergie aux contrôles de mathématiques. Je te prescris une bonne révision le dimanche soir, à prendre avant chaque lundi.', 'non', '2007-08-24 11:04:51');
INSERT INTO a_pour_mot_cle VALUES (722, 2);
INSERT INTO a_pour_mot_cle VALUES (722, 3);
INSERT INTO a_pour_mot_cle VALUES (722, 7);

INSERT INTO blague VALUES (723, 'Le fils qui rit des pieds', 'Monsieur et Madame Touille ont un fils qui éclate de rire dès qu’on lui effleure la plante des pieds avec une plume. Comment s’appelle-t-il ?
Sacha. Sacha Touille.', 'non', '2007-08-25 18:06:15');
INSERT INTO a_pour_mot_cle VALUES (723, 10);
INSERT INTO a_pour_mot_cle VALUES (723, 8);

INSERT INTO blague VALUES (724, 'Le Père Noël en chaussures de jardin', 'Chaque année, le soir de Noël, tonton Bernard se déguise en Père Noël pour faire la surprise aux enfants.
Chaque année, il garde ses chaussures de jardin, sa montre en or et sa grosse voix.
Cette année, le petit Noé l’a regardé longuement, puis il lui a dit tout bas :
— Merci, tonton. Tu diras au vrai que je veux toujours un vélo.', 'non', '2007-08-25 23:05:45');
INSERT INTO a_pour_mot_cle VALUES (724, 8);
INSERT INTO a_pour_mot_cle VALUES (724, 20);

INSERT INTO blague VALUES (725, 'La souris endormie', 'Papi m’appelle, affolé :
— Ton ordinateur est en panne : l’écran est tout noir !
— Tu as bougé la souris ?
— Sûrement pas ! Elle dort, je ne voulais pas la réveiller.', 'non', '2007-08-26 08:26:59');
INSERT INTO a_pour_mot_cle VALUES (725, 5);
INSERT INTO a_pour_mot_cle VALUES (725, 8);

INSERT INTO blague VALUES (726, 'Le malade des vacances', '— Docteur, mon mari tombe malade dès que nous partons en vacances.
— Quels sont ses symptômes ?
— Le premier jour, il a mal au dos à cause du lit de l’hôtel. Le deuxième, il a mal au ventre à cause de la cuisine. Le troisième, il a mal à la tête à cause du soleil.
— Et le dernier jour ?
— Il est en pleine forme. C’est le jour où il faut rentrer.', 'non', '2007-09-02 23:27:15');
INSERT INTO a_pour_mot_cle VALUES (726, 3);
INSERT INTO a_pour_mot_cle VALUES (726, 13);

INSERT INTO blague VALUES (727, 'Ce qui monte toujours', 'Qu’est-ce qui monte tous les ans sans jamais redescendre ?
L’âge de mamie. Sauf quand on le lui demande : là, il redescend d’un coup de dix ans.', 'non', '2007-09-05 20:13:40');
INSERT INTO a_pour_mot_cle VALUES (727, 20);
INSERT INTO a_pour_mot_cle VALUES (727, 6);
INSERT INTO a_pour_mot_cle VALUES (727, 8);

INSERT INTO blague VALUES (728, 'Le service rapide', 'Au-dessus de la caisse, une pancarte annonce : « Service rapide ».
Au bout d’une heure d’attente, un client appelle la serveuse :
— Excusez-moi, votre pancarte, elle dit toujours la vérité ?
— Bien sûr ! Elle a été peinte en dix minutes.', 'non', '2007-09-07 20:12:56');
INSERT INTO a_pour_mot_cle VALUES (728, 11);

INSERT INTO blague VALUES (729, 'Copier ou vérifier', '— Toto, je t’ai vu regarder la copie de Léa !
— Je n’ai pas copié, maîtresse, j’ai vérifié.
— Vérifié quoi ?
— Qu’elle s’était trompée au même endroit que moi. On n’est jamais trop prudent.', 'non', '2007-09-09 16:12:38');
INSERT INTO a_pour_mot_cle VALUES (729, 2);
INSERT INTO a_pour_mot_cle VALUES (729, 7);

INSERT INTO blague VALUES (730, 'Le réveil chanteur', 'Mon réveil ne sonne plus. Depuis qu’il a pris des cours de chant, il fait des vocalises à sept heures pile : « Mi-mi-mi-mi ! » C’est beaucoup plus agréable, mais le matin, je n’ose plus l’éteindre avant la fin du couplet.', 'non', '2007-09-13 07:56:23');
INSERT INTO a_pour_mot_cle VALUES (730, 12);
INSERT INTO a_pour_mot_cle VALUES (730, 14);

INSERT INTO blague VALUES (731, 'La voiture bien chargée', 'Pour une semaine à la mer, papa a chargé la voiture avec une précision incroyable : valises, parasol, glacière, vélos, seaux, pelles, et même le barbecue.
Tout rentrait parfaitement.
Il ne manquait plus qu’une petite place pour papa.', 'non', '2007-09-13 10:26:00');
INSERT INTO a_pour_mot_cle VALUES (731, 8);
INSERT INTO a_pour_mot_cle VALUES (731, 13);
INSERT INTO a_pour_mot_cle VALUES (731, 17);

INSERT INTO blague VALUES (732, 'Les mêmes mains', '— Qui veut m’aider à faire la vaisselle ?
Silence complet dans la salle à manger.
— Et qui veut de la mousse au chocolat ?
Cinq mains se lèvent d’un coup.
— Parfait. Ce seront les mêmes mains pour la vaisselle.', 'non', '2007-09-17 08:53:39');
INSERT INTO a_pour_mot_cle VALUES (732, 8);
INSERT INTO a_pour_mot_cle VALUES (732, 19);

INSERT INTO blague VALUES (733, 'Le billet de la veille', '— Monsieur, votre billet était valable hier !
— Je sais bien. C’est pour ça que je suis si pressé.', 'non', '2007-09-17 12:04:58');
INSERT INTO a_pour_mot_cle VALUES (733, 17);

INSERT INTO blague VALUES (734, 'Le cake de madame Duval', 'À la fête des voisins, madame Duval apporte chaque année son fameux cake aux fruits. Et chaque année, personne n’ose y toucher.
Cette fois, mon fils a fini par lui demander poliment la recette.
— Oh, je ne m’en souviens plus, mon petit. Je l’ai fait il y a six ans.', 'non', '2007-09-18 23:39:00');
INSERT INTO a_pour_mot_cle VALUES (734, 16);
INSERT INTO a_pour_mot_cle VALUES (734, 20);
INSERT INTO a_pour_mot_cle VALUES (734, 19);

INSERT INTO blague VALUES (735, 'L’insomniaque éleveur', '— Docteur, je n’arrive plus à dormir.
— Avez-vous essayé de compter les moutons ?
— Oui. Arrivé à huit mille, je me suis dit que c’était dommage de les laisser comme ça. Alors je les ai tondus, j’ai vendu la laine et j’ai ouvert une petite fromagerie.
— Et maintenant, vous dormez ?
— Encore moins qu’avant : je passe mes nuits à faire mes comptes.', 'non', '2007-09-19 10:12:04');
INSERT INTO a_pour_mot_cle VALUES (735, 3);
INSERT INTO a_pour_mot_cle VALUES (735, 1);
INSERT INTO a_pour_mot_cle VALUES (735, 12);

INSERT INTO blague VALUES (736, 'Les plantes au restaurant', 'Pourquoi les plantes ne vont-elles jamais au restaurant ?
Parce qu’elles préparent leurs repas toutes seules, avec un rayon de soleil.', 'non', '2007-09-19 21:43:51');
INSERT INTO a_pour_mot_cle VALUES (736, 18);
INSERT INTO a_pour_mot_cle VALUES (736, 22);
INSERT INTO a_pour_mot_cle VALUES (736, 6);

INSERT INTO blague VALUES (737, 'L’escalier et l’ascenseur', 'Pourquoi l’escalier est-il si fier devant l’ascenseur en panne ?
Parce que lui, au moins, il marche toujours.', 'non', '2007-09-20 08:16:45');
INSERT INTO a_pour_mot_cle VALUES (737, 6);
INSERT INTO a_pour_mot_cle VALUES (737, 15);

INSERT INTO blague VALUES (738, 'La vache vexée', 'Depuis dix ans, une vache regarde passer le train de 8 h 12 au bord de son pré. Pas une seule fois il ne s’est arrêté pour lui dire bonjour.
Ce matin, il est tombé en panne, pile devant elle.
Elle a tourné la tête et regardé ailleurs pendant deux heures. Chacun son tour.', 'non', '2007-09-23 11:17:09');
INSERT INTO a_pour_mot_cle VALUES (738, 12);
INSERT INTO a_pour_mot_cle VALUES (738, 1);
INSERT INTO a_pour_mot_cle VALUES (738, 17);

INSERT INTO blague VALUES (739, 'L’expérience en boulangerie', '— Vous avez de l’expérience dans la boulangerie ?
— Oh oui, madame. J’y vais tous les matins depuis trente ans.', 'non', '2007-09-23 16:09:56');
INSERT INTO a_pour_mot_cle VALUES (739, 4);
INSERT INTO a_pour_mot_cle VALUES (739, 19);

INSERT INTO blague VALUES (740, 'Le papillon sous l’essuie-glace', 'Un gendarme s’approche d’une voiture garée sur le trottoir. Sous l’essuie-glace, il aperçoit un papillon.
— Tiens, un collègue est déjà passé.
À ce moment-là, le papillon déploie ses ailes et s’envole.
— Bon… Finalement, c’est pour moi, soupire le gendarme en sortant son carnet.', 'non', '2007-09-24 21:50:50');
INSERT INTO a_pour_mot_cle VALUES (740, 1);
INSERT INTO a_pour_mot_cle VALUES (740, 21);
INSERT INTO a_pour_mot_cle VALUES (740, 17);

INSERT INTO blague VALUES (741, 'La voiture électrique épuisée', 'Que dit la voiture électrique quand elle rentre d’une longue journée ?
« Laissez-moi tranquille, j’ai besoin de recharger mes batteries. »', 'non', '2012-10-08 09:12:44');
INSERT INTO a_pour_mot_cle VALUES (741, 17);
INSERT INTO a_pour_mot_cle VALUES (741, 15);
INSERT INTO a_pour_mot_cle VALUES (741, 6);

INSERT INTO blague VALUES (742, 'L’appareil auditif de pépé', 'Pépé Louis porte un appareil auditif depuis un mois.
— Alors, il fonctionne bien ? demande le médecin.
— À merveille ! J’entends les oiseaux, la pluie et même le frigo.
— Votre famille doit être ravie.
— Oh, je ne leur ai rien dit. Je les écoute discuter pendant les repas. Comme ça, j’ai enfin appris qui mangeait mes chocolats de Noël.', 'non', '2007-09-26 12:02:01');
INSERT INTO a_pour_mot_cle VALUES (742, 3);
INSERT INTO a_pour_mot_cle VALUES (742, 8);

INSERT INTO blague VALUES (743, 'La recette pour six', 'Papa suit toujours les recettes avec un sérieux incroyable. Celle du gâteau aux pommes indiquait « pour six personnes ». Comme nous ne sommes que quatre, il a invité les voisins du dessous, pour être sûr que ça marche.', 'non', '2007-09-27 14:11:24');
INSERT INTO a_pour_mot_cle VALUES (743, 19);
INSERT INTO a_pour_mot_cle VALUES (743, 16);

INSERT INTO blague VALUES (744, 'Les notes de Toto', 'Au cours de musique, le professeur s’arrête au milieu de ses explications.
— Toto, as-tu au moins pris des notes ?
— Oui, monsieur : un do, deux ré et un fa dièse.', 'non', '2007-09-30 14:10:55');
INSERT INTO a_pour_mot_cle VALUES (744, 2);
INSERT INTO a_pour_mot_cle VALUES (744, 14);
INSERT INTO a_pour_mot_cle VALUES (744, 15);

INSERT INTO blague VALUES (745, 'Le premier mot de Lina', 'Le premier mot de la petite Lina n’a été ni « papa » ni « maman ».
C’était « encore ».
Depuis, toute la famille sait qui commande à table.', 'non', '2007-10-01 18:54:08');
INSERT INTO a_pour_mot_cle VALUES (745, 8);
INSERT INTO a_pour_mot_cle VALUES (745, 19);

INSERT INTO blague VALUES (746, 'La récolte de pommes de terre', 'Au printemps, papa a planté des pommes de terre. Il a bêché, arrosé, désherbé et surveillé le potager pendant quatre mois.
En septembre, il a récolté sept pommes de terre.
Maman a fait ses comptes : à ce prix-là, chaque frite vaut plus cher qu’un bijou.', 'non', '2007-10-02 09:15:35');
INSERT INTO a_pour_mot_cle VALUES (746, 22);
INSERT INTO a_pour_mot_cle VALUES (746, 8);
INSERT INTO a_pour_mot_cle VALUES (746, 19);

INSERT INTO blague VALUES (747, 'Le meilleur restaurant du quartier', '— Excusez-moi, c’est vraiment le meilleur restaurant du quartier ?
— Absolument, monsieur, c’est écrit sur la vitrine.
— Et combien y a-t-il de restaurants dans le quartier ?
— Un seul. Mais nous avons beaucoup travaillé pour y arriver.', 'non', '2007-10-05 19:46:32');
INSERT INTO a_pour_mot_cle VALUES (747, 11);

INSERT INTO blague VALUES (748, 'La chaise démissionne', 'Dans l’entreprise, la chaise du comptable a déposé sa lettre de démission : « Huit heures par jour, on s’assoit sur moi, et personne ne m’a jamais demandé comment j’allais. Je pars chez un antiquaire : là-bas, au moins, on me regardera sans s’asseoir. »', 'non', '2007-10-07 12:37:54');
INSERT INTO a_pour_mot_cle VALUES (748, 12);
INSERT INTO a_pour_mot_cle VALUES (748, 4);

INSERT INTO blague VALUES (749, 'Les animaux de l’Arctique', '— Théo, cite-moi trois animaux qui vivent dans l’Arctique.
— Un ours blanc et… deux ours blancs.', 'non', '2007-10-07 23:52:26');
INSERT INTO a_pour_mot_cle VALUES (749, 7);
INSERT INTO a_pour_mot_cle VALUES (749, 1);

INSERT INTO blague VALUES (750, 'La Lune saute le dessert', 'Pourquoi la Lune ne prend-elle jamais de dessert ?
Parce qu’une fois par mois, elle est déjà pleine.', 'non', '2007-10-08 19:54:46');
INSERT INTO a_pour_mot_cle VALUES (750, 6);
INSERT INTO a_pour_mot_cle VALUES (750, 18);

INSERT INTO blague VALUES (751, 'La neige garantie', 'La station de ski promettait « de la neige garantie tout l’hiver ».
Elle n’avait pas menti : il y en avait une très belle, en photo, au-dessus du comptoir de l’accueil.', 'non', '2007-10-10 07:16:29');
INSERT INTO a_pour_mot_cle VALUES (751, 13);
INSERT INTO a_pour_mot_cle VALUES (751, 22);

INSERT INTO blague VALUES (752, 'L’escargot qui avait réservé', 'Un escargot entre dans un restaurant, tout essoufflé.
— Une table pour une personne, s’il vous plaît.
— Vous avez réservé ?
— Oui, pour le mardi 3.
— Mais nous sommes le samedi 21 !
— Je sais. Il y avait une marche devant la porte.', 'non', '2007-10-10 20:12:50');
INSERT INTO a_pour_mot_cle VALUES (752, 11);
INSERT INTO a_pour_mot_cle VALUES (752, 1);
INSERT INTO a_pour_mot_cle VALUES (752, 12);

INSERT INTO blague VALUES (753, 'Les gouttes sur la vitre', 'Que se disent deux gouttes de pluie sur la vitre de la voiture, un jour d’orage ?
« Un, deux, trois, partez ! La première arrivée en bas a gagné ! »', 'non', '2007-10-13 17:43:39');
INSERT INTO a_pour_mot_cle VALUES (753, 6);
INSERT INTO a_pour_mot_cle VALUES (753, 22);
INSERT INTO a_pour_mot_cle VALUES (753, 17);

INSERT INTO blague VALUES (754, 'Peigner la girafe au zoo', 'Un coiffeur qui cherche du travail tombe sur une annonce : « Zoo cherche employé pour peigner la girafe. »
Il se frotte les mains : enfin un poste où l’on ne fait rien de la journée !
Le premier matin, le directeur lui tend un peigne… et une échelle de cinq mètres.', 'non', '2007-10-14 12:52:11');
INSERT INTO a_pour_mot_cle VALUES (754, 1);
INSERT INTO a_pour_mot_cle VALUES (754, 4);
INSERT INTO a_pour_mot_cle VALUES (754, 15);

INSERT INTO blague VALUES (755, 'Le sapin sans montre', 'Quel est le comble pour un sapin de Noël ?
C’est d’avoir des centaines d’aiguilles, et de ne jamais savoir l’heure.', 'non', '2007-10-16 22:50:16');
INSERT INTO a_pour_mot_cle VALUES (755, 20);
INSERT INTO a_pour_mot_cle VALUES (755, 6);
INSERT INTO a_pour_mot_cle VALUES (755, 15);

INSERT INTO blague VALUES (756, 'L’entraînement de Toto', '— Toto, tu as eu la fève trois années de suite ! Quelle chance !
— Ce n’est pas de la chance, mamie, c’est de l’entraînement.
— De l’entraînement ?
— Oui. Cette année, j’ai mangé onze galettes avant celle-ci, pour m’échauffer.', 'non', '2007-10-17 10:48:15');
INSERT INTO a_pour_mot_cle VALUES (756, 20);
INSERT INTO a_pour_mot_cle VALUES (756, 2);
INSERT INTO a_pour_mot_cle VALUES (756, 19);

INSERT INTO blague VALUES (757, 'L’épouvantail employé du mois', 'Pourquoi l’épouvantail a-t-il été élu employé du mois ?
Parce qu’il n’est jamais sorti de son champ de compétences.', 'non', '2007-10-17 17:43:34');
INSERT INTO a_pour_mot_cle VALUES (757, 6);
INSERT INTO a_pour_mot_cle VALUES (757, 22);
INSERT INTO a_pour_mot_cle VALUES (757, 4);

INSERT INTO blague VALUES (758, 'Le matelas pneumatique', 'Papa a gonflé le matelas pneumatique à la bouche pendant une heure, sans s’arrêter.
Quand il a enfin terminé, il était tellement épuisé qu’il s’est allongé dessus… et qu’il a dormi jusqu’au soir.
Nous sommes allés à la plage sans lui et sans le matelas.', 'non', '2007-10-19 19:16:15');
INSERT INTO a_pour_mot_cle VALUES (758, 13);
INSERT INTO a_pour_mot_cle VALUES (758, 8);

INSERT INTO blague VALUES (759, 'Le soleil du dernier jour', 'En camping, il a plu toute la semaine sans s’arrêter. Nous avons joué aux cartes, aux dames, aux petits chevaux, et encore aux cartes.
Le dernier jour, pendant que nous repliions la tente trempée, le soleil est enfin sorti.
Papa a aussitôt pris une semaine de plus. Il a plu sept jours.', 'non', '2007-10-20 18:27:19');
INSERT INTO a_pour_mot_cle VALUES (759, 22);
INSERT INTO a_pour_mot_cle VALUES (759, 13);
INSERT INTO a_pour_mot_cle VALUES (759, 8);

INSERT INTO blague VALUES (760, 'Le lapin de Pâques réclame', 'Le lapin de Pâques est allé se plaindre au syndicat.
— Je cours toute la nuit, je cache des centaines d’œufs dans les jardins, et le matin, qui est-ce que les enfants remercient ? Les cloches ! Elles n’ont même pas de pattes !', 'non', '2007-10-20 20:43:45');
INSERT INTO a_pour_mot_cle VALUES (760, 1);
INSERT INTO a_pour_mot_cle VALUES (760, 20);
INSERT INTO a_pour_mot_cle VALUES (760, 4);

INSERT INTO blague VALUES (761, 'Toto négocie avec la souris', 'Toto perd sa première dent. Il la glisse sous son oreiller avec un petit mot :
« Chère petite souris, voici ma dent. J’en ai trois autres qui bougent. Si vous me faites un prix pour le lot, je peux vous les livrer avant la fin du mois. »', 'non', '2007-10-20 23:15:20');
INSERT INTO a_pour_mot_cle VALUES (761, 2);
INSERT INTO a_pour_mot_cle VALUES (761, 8);

INSERT INTO blague VALUES (762, 'Le concours des mauvaises herbes', 'Dans mon potager, les tomates réclament de l’eau, les salades réclament de l’ombre et les fraises réclament de la paille.
Les mauvaises herbes, elles, ne réclament rien. Elles poussent, elles sont en pleine forme, elles sourient au soleil.
Cette année, c’est à elles que je vais remettre le prix du plus beau légume.', 'non', '2007-10-23 15:17:53');
INSERT INTO a_pour_mot_cle VALUES (762, 22);
INSERT INTO a_pour_mot_cle VALUES (762, 12);

INSERT INTO blague VALUES (763, 'À quoi sert le latin', '— Monsieur, à quoi ça sert d’apprendre le latin ? Plus personne ne le parle !
— Justement, Hugo. Quand tu le parleras, personne ne pourra te contredire.', 'non', '2007-10-23 17:25:34');
INSERT INTO a_pour_mot_cle VALUES (763, 7);
INSERT INTO a_pour_mot_cle VALUES (763, 15);

INSERT INTO blague VALUES (764, 'La montgolfière sereine', 'Pourquoi la montgolfière ne se vexe-t-elle jamais ?
Parce qu’en toute circonstance, elle sait prendre de la hauteur.', 'non', '2007-10-24 16:30:39');
INSERT INTO a_pour_mot_cle VALUES (764, 17);
INSERT INTO a_pour_mot_cle VALUES (764, 6);
INSERT INTO a_pour_mot_cle VALUES (764, 15);

INSERT INTO blague VALUES (765, 'Toute une histoire pour rien', '— Monsieur, un zéro, ça veut dire rien du tout ?
— Exactement, Camille.
— Alors pourquoi, chez moi, on en fait toute une histoire ?', 'non', '2007-10-25 08:48:20');
INSERT INTO a_pour_mot_cle VALUES (765, 7);
INSERT INTO a_pour_mot_cle VALUES (765, 8);

INSERT INTO blague VALUES (766, 'Les points de suspension', '— Toto, à quoi servent les points de suspension ?
— À finir une phrase quand on ne connaît pas la…
— La quoi, Toto ?
— La fin, maîtresse. Sinon, je l’aurais écrite.', 'non', '2007-10-26 11:01:18');
INSERT INTO a_pour_mot_cle VALUES (766, 2);
INSERT INTO a_pour_mot_cle VALUES (766, 7);
INSERT INTO a_pour_mot_cle VALUES (766, 15);

INSERT INTO blague VALUES (767, 'Grand-père et sa collection', 'Mon grand-père collectionne les trous. Il en a des ronds, des carrés, et même un trou de serrure très rare. Il les range dans une grande boîte en carton. Chaque fois qu’il l’ouvre pour me les montrer, elle est vide. Lui, il est ravi : « Tu vois, ils sont bien rangés, on ne les voit même pas. »', 'non', '2007-10-26 21:19:22');
INSERT INTO a_pour_mot_cle VALUES (767, 12);
INSERT INTO a_pour_mot_cle VALUES (767, 8);

INSERT INTO blague VALUES (768, 'Le mille-pattes au cinéma', 'Après trois heures de film, un mille-pattes se lève de son fauteuil en grimaçant.
— Aïe, aïe, j’ai des fourmis dans les jambes !
— Dans lesquelles ? demande son voisin.
— Je ne sais pas encore, je n’ai pas fini de compter.', 'non', '2007-10-30 09:47:59');
INSERT INTO a_pour_mot_cle VALUES (768, 1);
INSERT INTO a_pour_mot_cle VALUES (768, 12);

INSERT INTO blague VALUES (769, 'Le dicton de papi', 'Papi prévoit le temps en regardant le ciel le soir : « Ciel rouge le soir, beau temps pour demain. »
Il se trompe une fois sur deux, exactement comme la météo de la télévision. Mais lui, au moins, il le fait gratuitement, et il a une plus belle vue.', 'non', '2007-10-31 16:52:54');
INSERT INTO a_pour_mot_cle VALUES (769, 22);
INSERT INTO a_pour_mot_cle VALUES (769, 8);

INSERT INTO blague VALUES (770, 'Le cahier qui en a assez', 'Pourquoi le cahier de mathématiques est-il toujours de mauvaise humeur ?
Parce qu’il en a assez que tout le monde compte sur lui.', 'non', '2007-10-31 23:57:31');
INSERT INTO a_pour_mot_cle VALUES (770, 7);
INSERT INTO a_pour_mot_cle VALUES (770, 6);

INSERT INTO blague VALUES (771, 'Le plus fort de sa classe', '— Papa, c’est vrai que tu étais le meilleur de ta classe ?
— Demande à mamie, elle te le dira.
Le lendemain :
— Mamie dit que tu étais le meilleur, oui. Pour trouver des excuses.', 'non', '2007-11-01 15:12:58');
INSERT INTO a_pour_mot_cle VALUES (771, 8);
INSERT INTO a_pour_mot_cle VALUES (771, 7);

INSERT INTO blague VALUES (772, 'Champion de la planche', 'Papa dit qu’il est champion de natation dans une discipline : la planche.
Il s’entraîne tous les jours de vacances, de midi à seize heures.
Sur sa serviette, au soleil, loin de l’eau.', 'non', '2007-11-01 16:47:08');
INSERT INTO a_pour_mot_cle VALUES (772, 13);
INSERT INTO a_pour_mot_cle VALUES (772, 9);
INSERT INTO a_pour_mot_cle VALUES (772, 8);

INSERT INTO blague VALUES (773, 'Les signes de plongée', 'Au club de plongée, le moniteur explique : « Sous l’eau, on ne parle pas, on se comprend avec des signes. »
Mamie a passé toute la plongée à faire coucou aux poissons.
Elle affirme que deux d’entre eux lui ont répondu.', 'non', '2007-11-01 20:41:29');
INSERT INTO a_pour_mot_cle VALUES (773, 13);
INSERT INTO a_pour_mot_cle VALUES (773, 9);
INSERT INTO a_pour_mot_cle VALUES (773, 1);

INSERT INTO blague VALUES (774, 'Le cœur du géologue', 'Quel est le comble pour un géologue ?
Avoir un cœur de pierre.', 'non', '2007-11-01 22:43:38');
INSERT INTO a_pour_mot_cle VALUES (774, 18);
INSERT INTO a_pour_mot_cle VALUES (774, 6);
INSERT INTO a_pour_mot_cle VALUES (774, 15);

INSERT INTO blague VALUES (775, 'Les moutons et les averses', 'Pourquoi les moutons détestent-ils les grosses averses ?
Parce qu’ils ont très peur de rétrécir au lavage.', 'non', '2007-11-02 10:57:34');
INSERT INTO a_pour_mot_cle VALUES (775, 6);
INSERT INTO a_pour_mot_cle VALUES (775, 1);
INSERT INTO a_pour_mot_cle VALUES (775, 22);

INSERT INTO blague VALUES (776, 'Le chef de la meute', 'Chez nous, le chien n’obéit qu’à une seule personne.
Ce n’est pas papa, qui a la voix la plus grave.
Ce n’est pas maman, qui le nourrit.
C’est celui qui tient le paquet de biscuits.', 'non', '2007-11-02 20:30:40');
INSERT INTO a_pour_mot_cle VALUES (776, 8);
INSERT INTO a_pour_mot_cle VALUES (776, 1);

INSERT INTO blague VALUES (777, 'Une question importante', 'À la mairie, juste avant l’échange des alliances, le maire demande si quelqu’un souhaite prendre la parole.
Silence dans la salle. Puis une petite main se lève au troisième rang : c’est Lucas, six ans, le neveu de la mariée.
— Oui, moi. On mange à quelle heure ?', 'non', '2007-11-04 07:25:53');
INSERT INTO a_pour_mot_cle VALUES (777, 20);
INSERT INTO a_pour_mot_cle VALUES (777, 8);

INSERT INTO blague VALUES (778, 'Le mal des transports', '— Tu savais que la Terre tourne sur elle-même à toute vitesse ?
— Ah, c’est donc ça ! Moi qui croyais que j’avais mal au cœur le lundi matin à cause de l’école.', 'non', '2007-11-07 22:21:07');
INSERT INTO a_pour_mot_cle VALUES (778, 12);
INSERT INTO a_pour_mot_cle VALUES (778, 18);

INSERT INTO blague VALUES (779, 'Qui tient la télécommande', 'Chez nous, il y a deux parents, trois enfants, un chien, un chat et une seule télécommande.
Tous les soirs, c’est la même bataille pour savoir qui choisira le programme.
Et tous les soirs, c’est le chat qui gagne : il s’endort dessus.', 'non', '2007-11-08 12:20:26');
INSERT INTO a_pour_mot_cle VALUES (779, 8);
INSERT INTO a_pour_mot_cle VALUES (779, 1);

INSERT INTO blague VALUES (780, 'Le code de chez mamie', '— Toto, en quelle année a eu lieu la bataille de Marignan ?
— En 1515, maîtresse !
— Bravo ! Tu as bien révisé ton histoire.
— Pas vraiment : c’est le code de la porte de chez ma mamie.', 'non', '2007-11-12 19:41:31');
INSERT INTO a_pour_mot_cle VALUES (780, 2);
INSERT INTO a_pour_mot_cle VALUES (780, 7);
INSERT INTO a_pour_mot_cle VALUES (780, 8);

INSERT INTO blague VALUES (781, 'Le DJ en cuisine', 'Pourquoi le DJ a-t-il été embauché tout de suite dans le restaurant du quartier ?
Parce que le chef cherchait quelqu’un qui sache mixer les soupes.', 'non', '2007-11-13 20:45:37');
INSERT INTO a_pour_mot_cle VALUES (781, 19);
INSERT INTO a_pour_mot_cle VALUES (781, 14);
INSERT INTO a_pour_mot_cle VALUES (781, 15);

INSERT INTO blague VALUES (782, 'Les oies et l’alphabet', 'Pourquoi les oies sauvages volent-elles toujours en V ?
Parce que c’est la seule lettre qu’elles ont eu le temps d’apprendre avant de partir vers le sud.', 'non', '2007-11-14 08:56:02');
INSERT INTO a_pour_mot_cle VALUES (782, 6);
INSERT INTO a_pour_mot_cle VALUES (782, 1);
INSERT INTO a_pour_mot_cle VALUES (782, 22);

INSERT INTO blague VALUES (783, 'Se reposer des vacances', 'Après dix jours de camping avec trois enfants, un chien et un orage par nuit, mes parents sont rentrés à la maison.
Le lendemain, ils ont demandé une semaine de congé.
— Pour partir où ? a demandé leur patron.
— Nulle part. Pour nous reposer de nos vacances.', 'non', '2007-11-15 07:24:11');
INSERT INTO a_pour_mot_cle VALUES (783, 13);
INSERT INTO a_pour_mot_cle VALUES (783, 8);
INSERT INTO a_pour_mot_cle VALUES (783, 4);

INSERT INTO blague VALUES (784, 'Le chien qui manque', '— Toto, où est ton devoir ?
— Mon chien l’a mangé, maîtresse.
— Mais tu n’as pas de chien, Toto !
— Justement. C’est pour ça que j’ai demandé un chien pour mon anniversaire : sans lui, je suis bien obligé de faire mes devoirs.', 'non', '2007-11-19 09:50:27');
INSERT INTO a_pour_mot_cle VALUES (784, 2);
INSERT INTO a_pour_mot_cle VALUES (784, 7);
INSERT INTO a_pour_mot_cle VALUES (784, 1);

INSERT INTO blague VALUES (785, 'Le chat et l’imprimante', 'Chaque fois que l’imprimante se met en marche, notre chat accourt et s’assoit devant la fente. Il attrape la feuille au vol et l’emporte sous le canapé.
Papa dit qu’au moins, maintenant, il sait où sont passées ses factures.', 'non', '2007-11-19 19:20:01');
INSERT INTO a_pour_mot_cle VALUES (785, 5);
INSERT INTO a_pour_mot_cle VALUES (785, 1);
INSERT INTO a_pour_mot_cle VALUES (785, 8);

INSERT INTO blague VALUES (786, 'La carte postale en retard', 'Nous avons envoyé une carte postale à mamie le premier jour des vacances.
Elle l’a reçue trois jours après notre retour.
Elle nous a appelés, très inquiète :
— Vous êtes repartis sans me le dire ?', 'non', '2007-11-21 22:45:29');
INSERT INTO a_pour_mot_cle VALUES (786, 13);
INSERT INTO a_pour_mot_cle VALUES (786, 8);

INSERT INTO blague VALUES (787, 'L’ordinateur qui rame', 'Mon ordinateur est tellement lent que lorsque je lance une recherche, j’ai le temps d’aller à la bibliothèque, de trouver la réponse dans un livre et de revenir la lui annoncer.', 'non', '2007-11-22 08:58:18');
INSERT INTO a_pour_mot_cle VALUES (787, 5);

INSERT INTO blague VALUES (788, 'Le cercle et le triangle', 'Le triangle dit au cercle :
— Tu ne t’ennuies pas, à toujours tourner en rond ?
— Peut-être. Mais moi, au moins, personne ne peut me coincer.', 'non', '2007-11-27 12:13:08');
INSERT INTO a_pour_mot_cle VALUES (788, 18);
INSERT INTO a_pour_mot_cle VALUES (788, 12);

INSERT INTO blague VALUES (789, 'L’oncle qui est contre tout', 'Mon oncle est contre tout. Contre la pluie, contre le soleil, contre les vacances à la mer et contre les vacances à la montagne. Alors forcément, dans la fanfare du village, il joue de la contrebasse.', 'non', '2007-11-28 09:08:39');
INSERT INTO a_pour_mot_cle VALUES (789, 8);
INSERT INTO a_pour_mot_cle VALUES (789, 14);
INSERT INTO a_pour_mot_cle VALUES (789, 15);

INSERT INTO blague VALUES (790, 'Le lit de la rivière', 'Pourquoi la rivière a-t-elle toujours l’air fatiguée ?
Parce qu’elle a un lit, mais qu’elle passe ses nuits à courir dedans.', 'non', '2007-11-29 09:02:22');
INSERT INTO a_pour_mot_cle VALUES (790, 6);
INSERT INTO a_pour_mot_cle VALUES (790, 22);

INSERT INTO blague VALUES (791, 'L’écureuil musicien', 'Quel instrument joue l’écureuil ?
Le hautbois, évidemment : il vit tout en haut du bois.', 'non', '2007-11-29 13:56:13');
INSERT INTO a_pour_mot_cle VALUES (791, 1);
INSERT INTO a_pour_mot_cle VALUES (791, 14);
INSERT INTO a_pour_mot_cle VALUES (791, 15);

INSERT INTO blague VALUES (792, 'La liste de fournitures', 'Papa découvre la liste de fournitures pour la rentrée : trois pages, recto verso.
— Quatre cahiers grand format, six petits, deux classeurs, une calculatrice, des feutres, des pinceaux, une blouse…
Il repose la feuille, inquiet :
— Dis-moi, tu vas à l’école ou tu déménages ?', 'non', '2007-11-29 23:39:15');
INSERT INTO a_pour_mot_cle VALUES (792, 7);
INSERT INTO a_pour_mot_cle VALUES (792, 8);

INSERT INTO blague VALUES (793, 'Le pêcheur qui a tout compris', 'Sur un petit port, un homme d’affaires en vacances voit un pêcheur qui se repose au soleil.
— Vous devriez pêcher plus longtemps ! Avec l’argent, vous achèteriez un deuxième bateau, puis un troisième. Vous auriez des employés, une usine, une grande entreprise.
— Et après ?
— Après, vous pourriez prendre votre retraite, vous installer dans un joli port et passer vos journées à pêcher tranquillement.
— Eh bien, c’est exactement ce que je fais.', 'non', '2007-11-30 09:48:48');
INSERT INTO a_pour_mot_cle VALUES (793, 4);
INSERT INTO a_pour_mot_cle VALUES (793, 13);
INSERT INTO a_pour_mot_cle VALUES (793, 22);

INSERT INTO blague VALUES (794, 'Deux guitaristes toujours d’accord', '— Ton frère et toi, vous jouez de la guitare ensemble sans jamais vous fâcher ?
— Jamais. Avant chaque morceau, on passe dix minutes à se mettre d’accord.', 'non', '2007-12-01 11:05:20');
INSERT INTO a_pour_mot_cle VALUES (794, 14);
INSERT INTO a_pour_mot_cle VALUES (794, 15);

INSERT INTO blague VALUES (795, 'Le champ de bataille', '— Toto, ta chambre est un vrai champ de bataille !
— C’est normal, maman : en ce moment, on étudie Napoléon.', 'non', '2007-12-02 08:00:22');
INSERT INTO a_pour_mot_cle VALUES (795, 2);
INSERT INTO a_pour_mot_cle VALUES (795, 8);
INSERT INTO a_pour_mot_cle VALUES (795, 7);

INSERT INTO blague VALUES (796, 'Le parapluie parti en reportage', 'Hier, il y avait tant de vent que mon parapluie s’est retourné, puis encore retourné, et finalement il s’est envolé tout seul au-dessus des toits.
Je l’ai reconnu ce matin au journal télévisé, dans le reportage sur la tempête. Il avait l’air de bien s’amuser.', 'non', '2007-12-03 11:14:23');
INSERT INTO a_pour_mot_cle VALUES (796, 22);
INSERT INTO a_pour_mot_cle VALUES (796, 12);

INSERT INTO blague VALUES (797, 'Le cheval et le téléchargement', 'Pourquoi le cheval refuse-t-il de télécharger des jeux gratuits sur son ordinateur ?
Parce qu’il a une peur bleue d’attraper un cousin de Troie.', 'non', '2007-12-04 10:19:45');
INSERT INTO a_pour_mot_cle VALUES (797, 1);
INSERT INTO a_pour_mot_cle VALUES (797, 5);
INSERT INTO a_pour_mot_cle VALUES (797, 6);

INSERT INTO blague VALUES (798, 'Toto à la piscine', 'Toto arrive au cours de natation avec un énorme instrument en cuivre sur l’épaule.
— Toto, qu’est-ce que c’est que ça ?
— Ben, monsieur, vous nous avez dit d’apporter un tuba !', 'non', '2007-12-04 19:00:35');
INSERT INTO a_pour_mot_cle VALUES (798, 2);
INSERT INTO a_pour_mot_cle VALUES (798, 14);
INSERT INTO a_pour_mot_cle VALUES (798, 15);

INSERT INTO blague VALUES (799, 'Où vont les nuages', '— Papa, où vont les nuages quand il fait beau ?
— En vacances.
— Et quand est-ce qu’ils reviennent ?
— Le jour de la rentrée, comme tout le monde.', 'non', '2007-12-05 14:37:47');
INSERT INTO a_pour_mot_cle VALUES (799, 22);
INSERT INTO a_pour_mot_cle VALUES (799, 13);
INSERT INTO a_pour_mot_cle VALUES (799, 8);

INSERT INTO blague VALUES (800, 'Comme si le chef était là', 'Avant de partir en vacances, le directeur réunit son équipe.
— Pendant mon absence, faites exactement comme si j’étais là.
Deux semaines plus tard, il trouve ses six employés en train de lire le journal, les pieds sur le bureau, une tasse de café à la main.
— Mais qu’est-ce que c’est que ça ?
— On fait comme vous, chef.', 'non', '2007-12-07 07:40:27');
INSERT INTO a_pour_mot_cle VALUES (800, 4);

INSERT INTO blague VALUES (801, 'Les prises du judoka', 'Pourquoi le champion de judo est-il aussi le meilleur élève de sa classe ?
Parce que personne n’est plus fort que lui pour les prises… de notes.', 'non', '2007-12-07 12:17:14');
INSERT INTO a_pour_mot_cle VALUES (801, 9);
INSERT INTO a_pour_mot_cle VALUES (801, 7);
INSERT INTO a_pour_mot_cle VALUES (801, 15);

INSERT INTO blague VALUES (802, 'Le fils du dojo', 'Monsieur et Madame Ono ont un fils ceinture noire de judo, qui passe plus de temps au dojo qu’à la maison. Comment s’appelle-t-il ?
Kim. Kim Ono.', 'non', '2007-12-08 16:33:28');
INSERT INTO a_pour_mot_cle VALUES (802, 10);
INSERT INTO a_pour_mot_cle VALUES (802, 9);

INSERT INTO blague VALUES (803, 'Les restes pour le chien', 'À la fin du repas, papi demande toujours au serveur d’emballer ses restes « pour le chien ».
Nous n’avons pas de chien.
Mais papi mange très bien le lendemain midi.', 'non', '2007-12-08 23:27:36');
INSERT INTO a_pour_mot_cle VALUES (803, 11);
INSERT INTO a_pour_mot_cle VALUES (803, 8);
INSERT INTO a_pour_mot_cle VALUES (803, 1);

INSERT INTO blague VALUES (804, 'Le restaurant qui tourne', 'Au sommet de la tour, le restaurant tourne lentement sur lui-même pour offrir une vue différente à chaque instant.
— Vous attendez depuis longtemps ? demande le serveur.
— Nous avons commandé quand la cathédrale était à gauche. Elle vient de repasser pour la troisième fois.', 'non', '2007-12-09 13:16:56');
INSERT INTO a_pour_mot_cle VALUES (804, 11);
INSERT INTO a_pour_mot_cle VALUES (804, 12);

INSERT INTO blague VALUES (805, 'Le camping trois étoiles', 'Le camping promettait trois étoiles. Nous n’avons pas été déçus : grâce au trou dans le toit de notre tente, nous les avons vues toutes les nuits.', 'non', '2007-12-09 16:14:37');
INSERT INTO a_pour_mot_cle VALUES (805, 13);
INSERT INTO a_pour_mot_cle VALUES (805, 22);

INSERT INTO blague VALUES (806, 'La tirelire de Toto', '— Papa, combien il y a dans ma tirelire ?
— Je ne sais pas, Toto. Pour le savoir, il faudrait la casser.
— D’accord. Et si on la casse, il y aura assez dedans pour en acheter une autre ?', 'non', '2007-12-09 20:16:27');
INSERT INTO a_pour_mot_cle VALUES (806, 2);
INSERT INTO a_pour_mot_cle VALUES (806, 8);

INSERT INTO blague VALUES (807, 'La voisine bien informée', 'Madame Bertin, au deuxième étage, sait toujours tout avant tout le monde : qui déménage, qui a adopté un chien, qui rentre tard le samedi.
— Madame Bertin, vous vous mêlez vraiment de tout !
— Pas du tout, jeune homme. Je ne me mêle jamais de ce qui ne me regarde pas.
— Alors comment faites-vous pour tout savoir ?
— C’est simple : tout me regarde.', 'non', '2007-12-10 13:54:52');
INSERT INTO a_pour_mot_cle VALUES (807, 16);

INSERT INTO blague VALUES (808, 'Le kangourou fauché', 'Quel est le comble pour un kangourou ?
C’est d’avoir les poches vides à la fin du mois.', 'non', '2007-12-12 08:05:47');
INSERT INTO a_pour_mot_cle VALUES (808, 6);
INSERT INTO a_pour_mot_cle VALUES (808, 1);

INSERT INTO blague VALUES (809, 'Le père qu’on n’écoute pas', 'Mon père trouve que je ne l’écoute jamais.
Enfin, je crois que c’est ce qu’il dit, mais je n’ai pas bien fait attention.', 'non', '2007-12-12 11:39:36');
INSERT INTO a_pour_mot_cle VALUES (809, 8);
INSERT INTO a_pour_mot_cle VALUES (809, 15);

INSERT INTO blague VALUES (810, 'Le fil, la dent et le nord', 'Quel est le comble pour une couturière ? Perdre le fil de la conversation.
Quel est le comble pour un dentiste ? Avoir une dent contre son voisin.
Quel est le comble pour un professeur de géographie ? Perdre le nord en rentrant chez lui.', 'non', '2007-12-23 18:11:05');
INSERT INTO a_pour_mot_cle VALUES (810, 6);
INSERT INTO a_pour_mot_cle VALUES (810, 4);

INSERT INTO blague VALUES (811, 'Le zéro et le huit', 'Que dit le zéro au huit ?
« Oh, la jolie ceinture ! »', 'non', '2007-12-29 15:48:28');
INSERT INTO a_pour_mot_cle VALUES (811, 18);
INSERT INTO a_pour_mot_cle VALUES (811, 6);

INSERT INTO blague VALUES (812, 'Une recette préhistorique', 'Papa s’occupe du barbecue. Il fait cuire les saucisses si longtemps qu’elles ressemblent à des morceaux de charbon.
— C’est une recette à l’ancienne, explique-t-il.
— À l’ancienne comment ? demande maman.
— Disons… de l’époque où l’on venait juste de découvrir le feu.', 'non', '2007-12-30 09:26:56');
INSERT INTO a_pour_mot_cle VALUES (812, 8);
INSERT INTO a_pour_mot_cle VALUES (812, 19);
INSERT INTO a_pour_mot_cle VALUES (812, 13);

INSERT INTO blague VALUES (813, 'Le partenaire de tennis', '— Pourquoi tu ne joues plus au tennis avec ton frère ?
— Tu jouerais, toi, avec quelqu’un qui triche sur les balles, qui ment sur le score et qui jette sa raquette quand il perd ?
— Sûrement pas !
— Eh bien, lui non plus.', 'non', '2007-12-30 17:40:07');
INSERT INTO a_pour_mot_cle VALUES (813, 9);
INSERT INTO a_pour_mot_cle VALUES (813, 8);

INSERT INTO blague VALUES (814, 'Le champignon au permis', 'Un champignon passe son permis de conduire. Le feu passe au vert, mais la voiture avance au ralenti. L’examinateur s’impatiente :
— Allez, appuyez sur le champignon !
— Vous êtes sûr ? Ce n’est vraiment pas mon genre de me laisser marcher dessus.', 'non', '2007-12-31 07:03:35');
INSERT INTO a_pour_mot_cle VALUES (814, 22);
INSERT INTO a_pour_mot_cle VALUES (814, 17);

INSERT INTO blague VALUES (815, 'Le photographe flashé', 'Quel est le comble pour un photographe ?
C’est de se faire flasher par un radar, et de trouver que la photo est mal cadrée.', 'non', '2007-12-31 11:09:47');
INSERT INTO a_pour_mot_cle VALUES (815, 6);
INSERT INTO a_pour_mot_cle VALUES (815, 21);
INSERT INTO a_pour_mot_cle VALUES (815, 15);

INSERT INTO blague VALUES (816, 'Un fils minuscule', 'Monsieur et Madame Crobe ont un fils. Comment s’appelle-t-il ?
Mike. Mike Crobe.', 'non', '2007-12-31 21:51:06');
INSERT INTO a_pour_mot_cle VALUES (816, 10);
INSERT INTO a_pour_mot_cle VALUES (816, 18);
INSERT INTO a_pour_mot_cle VALUES (816, 3);

INSERT INTO blague VALUES (817, 'Les deux menus de mamie', 'Chez mamie, il n’y a que deux menus.
Le premier s’appelle « Tu as faim ? » et le second « Tu dois avoir faim ».
Dans les deux cas, on repart avec des restes dans une boîte.', 'non', '2008-01-01 17:32:20');
INSERT INTO a_pour_mot_cle VALUES (817, 8);
INSERT INTO a_pour_mot_cle VALUES (817, 19);

INSERT INTO blague VALUES (818, 'Les combles du bureau', 'Quel est le comble pour un pompier ? Se faire allumer par son chef.
Et pour un comptable ? Ne compter pour personne.
Et pour un astronome ? Ne pas avoir de bonne étoile.', 'non', '2008-01-02 13:25:07');
INSERT INTO a_pour_mot_cle VALUES (818, 4);
INSERT INTO a_pour_mot_cle VALUES (818, 6);
INSERT INTO a_pour_mot_cle VALUES (818, 15);

INSERT INTO blague VALUES (819, 'Le malade en pleine forme', '— Docteur, je suis sûr d’être très malade.
— Quels sont vos symptômes ?
— Aucun. C’est bien ça qui m’inquiète : aujourd’hui, je me sens en pleine forme, ce n’est pas normal.', 'non', '2008-01-03 12:53:35');
INSERT INTO a_pour_mot_cle VALUES (819, 3);

INSERT INTO blague VALUES (820, 'Une rime pour école', '— Toto, trouve-moi une rime avec le mot « école ».
— « Récré », maîtresse.
— Mais ça ne rime pas du tout, Toto !
— Peut-être, mais c’est le seul mot qui me vienne quand je pense à l’école.', 'non', '2008-01-04 17:58:14');
INSERT INTO a_pour_mot_cle VALUES (820, 2);
INSERT INTO a_pour_mot_cle VALUES (820, 7);
INSERT INTO a_pour_mot_cle VALUES (820, 15);

INSERT INTO blague VALUES (821, 'Les pommes du voisin', '— Toto ! Qu’est-ce que tu fais perché dans mon pommier ?
— Euh… Il y a une pomme qui est tombée, monsieur. J’essayais de la raccrocher.', 'non', '2008-01-05 22:02:23');
INSERT INTO a_pour_mot_cle VALUES (821, 16);
INSERT INTO a_pour_mot_cle VALUES (821, 2);

INSERT INTO blague VALUES (822, 'Le vélo d’appartement du voisin', 'Mon voisin fait du vélo d’appartement tous les soirs depuis trois ans. Il a parcouru plus de dix mille kilomètres.
Il est toujours dans son salon.
Hier, il m’a demandé si je connaissais un raccourci.', 'non', '2008-01-06 09:48:06');
INSERT INTO a_pour_mot_cle VALUES (822, 9);
INSERT INTO a_pour_mot_cle VALUES (822, 16);
INSERT INTO a_pour_mot_cle VALUES (822, 12);

INSERT INTO blague VALUES (823, 'Le poisson rouge de garde', 'Mon voisin voulait un chien de garde, mais son appartement est trop petit. Alors il a dressé son poisson rouge. Maintenant, dès que quelqu’un sonne, le poisson colle son nez à la vitre du bocal et fait « blob, blob » d’un air menaçant. Le facteur n’a pas peur, mais par politesse, il recule quand même.', 'non', '2008-01-08 17:04:42');
INSERT INTO a_pour_mot_cle VALUES (823, 12);
INSERT INTO a_pour_mot_cle VALUES (823, 1);

INSERT INTO blague VALUES (824, 'Un silence en musique', '— Qui peut me dire ce qu’est un silence, en musique ?
— C’est quand toute la classe a fait une bêtise et que le professeur demande qui est responsable.', 'non', '2008-01-09 17:26:31');
INSERT INTO a_pour_mot_cle VALUES (824, 7);
INSERT INTO a_pour_mot_cle VALUES (824, 14);

INSERT INTO blague VALUES (825, 'Les combles du clavier', 'Quel est le comble pour un informaticien ? Perdre le contact avec tous ses amis.
Et pour un écran ? Se faire afficher devant tout le monde.
Et pour la touche Échap ? Ne jamais réussir à s’enfuir.', 'non', '2008-01-10 13:59:20');
INSERT INTO a_pour_mot_cle VALUES (825, 5);
INSERT INTO a_pour_mot_cle VALUES (825, 6);
INSERT INTO a_pour_mot_cle VALUES (825, 15);

INSERT INTO blague VALUES (826, 'Le nuage dans le troupeau', 'Le berger compte ses moutons tous les soirs : trente, comme d’habitude. Ce soir, il en trouve trente et un. Il recompte : trente et un. Le lendemain matin, il n’y en a plus que trente, et il a plu toute la nuit.', 'non', '2008-01-10 17:22:48');
INSERT INTO a_pour_mot_cle VALUES (826, 12);
INSERT INTO a_pour_mot_cle VALUES (826, 1);
INSERT INTO a_pour_mot_cle VALUES (826, 22);

INSERT INTO blague VALUES (827, 'Papa réfléchit très fort', '— Papa, tu dors ?
— Non, je réfléchis les yeux fermés.
— Et tu réfléchis en ronflant ?
— C’est une réflexion très, très profonde.', 'non', '2008-01-12 07:56:31');
INSERT INTO a_pour_mot_cle VALUES (827, 8);

INSERT INTO blague VALUES (828, 'Le CV trop honnête', 'Dans son CV, à la rubrique « Qualités », Hugo a écrit : « Très honnête ».
À la rubrique « Défauts », il a écrit : « Ment un peu sur son CV ».', 'non', '2008-01-13 12:51:13');
INSERT INTO a_pour_mot_cle VALUES (828, 4);

INSERT INTO blague VALUES (829, 'La fille des Fraîchit', 'Monsieur et Madame Fraîchit ont une fille qui passe tout l’été dans la piscine. Comment s’appelle-t-elle ?
Sarah. Sarah Fraîchit !', 'non', '2008-01-13 13:50:34');
INSERT INTO a_pour_mot_cle VALUES (829, 10);
INSERT INTO a_pour_mot_cle VALUES (829, 13);
INSERT INTO a_pour_mot_cle VALUES (829, 15);

INSERT INTO blague VALUES (830, 'Le paresseux et ses clés', 'Un paresseux met trois semaines à descendre de son arbre. Arrivé en bas, il tâte ses poches, lève les yeux vers la cime et soupire :
— Zut. J’ai oublié mes clés.', 'non', '2008-01-14 12:35:59');
INSERT INTO a_pour_mot_cle VALUES (830, 1);
INSERT INTO a_pour_mot_cle VALUES (830, 12);

INSERT INTO blague VALUES (831, 'La valise casanière', 'Cette année, ma valise refuse de partir en vacances. Elle dit qu’elle a déjà vu la mer, la montagne et la campagne, et qu’elle préfère rester au grenier à regarder les araignées tisser. Alors, c’est elle qui gardera la maison.', 'non', '2008-01-16 23:45:40');
INSERT INTO a_pour_mot_cle VALUES (831, 12);
INSERT INTO a_pour_mot_cle VALUES (831, 13);

INSERT INTO blague VALUES (832, 'Le train parti à l’heure', 'Aujourd’hui, pour la première fois depuis des années, mon train est parti pile à l’heure.
Personne n’était à bord : tous les voyageurs étaient encore au café de la gare, persuadés d’avoir dix minutes devant eux.', 'non', '2008-01-17 19:47:54');
INSERT INTO a_pour_mot_cle VALUES (832, 17);
INSERT INTO a_pour_mot_cle VALUES (832, 12);

INSERT INTO blague VALUES (833, 'Le petit frère timide', 'À la boulangerie, la vendeuse offre un bonbon à Toto.
— Qu’est-ce qu’on dit à la dame ? demande sa maman.
— Vous en auriez un deuxième pour mon petit frère ? Il est trop timide pour demander.
— Mais ton petit frère est resté à la maison, Toto !
— Tu vois bien : il est tellement timide qu’il n’est même pas venu.', 'non', '2008-01-19 23:03:47');
INSERT INTO a_pour_mot_cle VALUES (833, 2);
INSERT INTO a_pour_mot_cle VALUES (833, 8);

INSERT INTO blague VALUES (834, 'L’appareil révolutionnaire de papi', 'Papi a découvert un appareil formidable. Il n’a jamais besoin d’être rechargé, il s’allume dès qu’on ouvre les rideaux, il ne demande aucune mise à jour et, quand on le fait tomber, il ne se casse pas.
Il a même une fonction que mon téléphone n’a pas : on peut corner la page où l’on s’est arrêté.', 'non', '2008-01-20 11:47:44');
INSERT INTO a_pour_mot_cle VALUES (834, 5);
INSERT INTO a_pour_mot_cle VALUES (834, 8);

INSERT INTO blague VALUES (835, 'Un pléonasme de la semaine', '— Un pléonasme, c’est quand on dit deux fois la même chose, comme « monter en haut ». Qui me donne un autre exemple ?
— Un lundi matin pénible, madame.', 'non', '2008-01-20 19:01:10');
INSERT INTO a_pour_mot_cle VALUES (835, 7);
INSERT INTO a_pour_mot_cle VALUES (835, 15);

INSERT INTO blague VALUES (836, 'La pincée de sel', 'La recette dit : « Ajouter une pincée de sel. »
Toto pince la salière très fort, puis se retourne vers sa mère :
— Elle n’a même pas crié. Tu crois que ça suffit ?', 'non', '2008-01-22 18:55:53');
INSERT INTO a_pour_mot_cle VALUES (836, 19);
INSERT INTO a_pour_mot_cle VALUES (836, 2);

INSERT INTO blague VALUES (837, 'Déguisé en courant d’air', '— Tu te déguises en quoi, pour le carnaval ?
— En courant d’air.
— Et ça ressemble à quoi, un courant d’air ?
— Justement, personne ne me verra. Par contre, je claquerai toutes les portes.', 'non', '2008-01-25 22:21:44');
INSERT INTO a_pour_mot_cle VALUES (837, 20);
INSERT INTO a_pour_mot_cle VALUES (837, 12);

INSERT INTO blague VALUES (838, 'Le permis du premier coup', 'Ma sœur a eu son permis de conduire du premier coup.
Le deuxième coup, c’était dans le rétroviseur du moniteur, mais ça, l’examinateur ne l’a pas vu.', 'non', '2008-01-27 21:16:35');
INSERT INTO a_pour_mot_cle VALUES (838, 17);
INSERT INTO a_pour_mot_cle VALUES (838, 8);

INSERT INTO blague VALUES (839, 'Les éclaircies de fin de journée', 'La météo avait annoncé « quelques éclaircies en fin de journée ».
Papa a passé tout l’après-midi sur la terrasse, en lunettes de soleil, à attendre.
L’éclaircie a duré quatre minutes. Il dit que c’étaient les quatre plus belles minutes de l’été.', 'non', '2008-01-28 11:46:54');
INSERT INTO a_pour_mot_cle VALUES (839, 22);
INSERT INTO a_pour_mot_cle VALUES (839, 8);

INSERT INTO blague VALUES (840, 'Le perroquet et la sirène', 'Un samedi soir, un gendarme sonne chez monsieur Lemaire.
— Bonsoir, monsieur. Vos voisins se plaignent : il paraît qu’on entend une sirène de police chez vous tous les soirs.
— Ah, c’est Coco, mon perroquet. Il imite tout ce qu’il entend.
— Et où a-t-il bien pu entendre une sirène ?
— Ici, tous les samedis. Chaque fois que vous venez demander aux voisins de baisser leur musique.', 'non', '2008-01-29 09:38:35');
INSERT INTO a_pour_mot_cle VALUES (840, 21);
INSERT INTO a_pour_mot_cle VALUES (840, 16);
INSERT INTO a_pour_mot_cle VALUES (840, 1);

INSERT INTO blague VALUES (841, 'L’écho pas convaincu', 'Au sommet de la montagne, mon oncle met ses mains en porte-voix et crie de toutes ses forces :
— Qui est le plus beau ?
L’écho lui répond :
— … beau ? … beau ?
Il avait l’air franchement sceptique.', 'non', '2008-01-30 09:16:03');
INSERT INTO a_pour_mot_cle VALUES (841, 22);
INSERT INTO a_pour_mot_cle VALUES (841, 12);

INSERT INTO blague VALUES (842, 'Le premier levé', '— Toto, qui est arrivé le premier : l’œuf ou la poule ?
— Le coq, maîtresse. Il se lève toujours avant tout le monde.', 'non', '2008-01-31 21:40:44');
INSERT INTO a_pour_mot_cle VALUES (842, 2);
INSERT INTO a_pour_mot_cle VALUES (842, 7);
INSERT INTO a_pour_mot_cle VALUES (842, 1);

INSERT INTO blague VALUES (843, 'Le corbeau qui a lu la fable', 'Un corbeau, perché sur un arbre, tient dans son bec un beau morceau de fromage. Un renard s’approche :
— Bonjour, monsieur du Corbeau ! Que vous êtes joli ! Si votre voix est aussi belle que vos plumes…
Le corbeau pose tranquillement le fromage sur la branche, met une patte dessus et répond :
— Merci, c’est gentil. Je chante très mal, mais j’ai lu La Fontaine.', 'non', '2008-02-01 08:31:44');
INSERT INTO a_pour_mot_cle VALUES (843, 1);
INSERT INTO a_pour_mot_cle VALUES (843, 12);

INSERT INTO blague VALUES (844, 'Le mot d’excuse de sport', '— Tout le monde fait dix tours de terrain !
— Monsieur, et ceux qui ont un mot des parents ?
— Ils font dix tours de terrain aussi, mais en tenant leur mot à la main.', 'non', '2008-02-01 11:56:22');
INSERT INTO a_pour_mot_cle VALUES (844, 7);
INSERT INTO a_pour_mot_cle VALUES (844, 9);

INSERT INTO blague VALUES (845, 'Les fleurs fortes en maths', 'Pourquoi les fleurs sont-elles si fortes en mathématiques ?
Parce qu’elles connaissent leurs racines carrées par cœur.', 'non', '2008-02-01 21:27:44');
INSERT INTO a_pour_mot_cle VALUES (845, 6);
INSERT INTO a_pour_mot_cle VALUES (845, 22);
INSERT INTO a_pour_mot_cle VALUES (845, 18);

INSERT INTO blague VALUES (846, 'Le petit déjeuner de l’hôtel', '— Le petit déjeuner est servi de sept heures à neuf heures, explique le réceptionniste.
— Et si je me réveille à dix heures ?
— Alors vous aurez très bien dormi, monsieur.', 'non', '2008-02-02 09:22:09');
INSERT INTO a_pour_mot_cle VALUES (846, 13);
INSERT INTO a_pour_mot_cle VALUES (846, 11);

INSERT INTO blague VALUES (847, 'Toto nage comme un poisson', '— Maman, regarde, je nage comme un poisson !
— Bravo, Toto ! Tu as appris la brasse ?
— Non, mais je reste sous l’eau sans rien dire, avec les yeux tout ronds.', 'non', '2008-02-02 23:54:15');
INSERT INTO a_pour_mot_cle VALUES (847, 2);
INSERT INTO a_pour_mot_cle VALUES (847, 9);
INSERT INTO a_pour_mot_cle VALUES (847, 8);

INSERT INTO blague VALUES (848, 'Le club du lendemain', 'Mon collègue a fondé le club des gens qui remettent tout au lendemain.
La première réunion aura lieu demain. Elle a lieu demain depuis trois ans.', 'non', '2008-02-03 09:11:19');
INSERT INTO a_pour_mot_cle VALUES (848, 4);
INSERT INTO a_pour_mot_cle VALUES (848, 12);

INSERT INTO blague VALUES (849, 'Le cycliste et son pneu', 'En haut du col, le cycliste s’arrête, tout rouge, et s’assoit au bord de la route.
— Je suis crevé, soupire-t-il.
Et son pneu arrière, tout plat, répond :
— Et moi, alors ?', 'non', '2008-02-04 23:04:06');
INSERT INTO a_pour_mot_cle VALUES (849, 15);
INSERT INTO a_pour_mot_cle VALUES (849, 9);

INSERT INTO blague VALUES (850, 'Le marchand de parapluies', '— Mon grand-père a vendu des parapluies pendant quarante ans.
— Il a dû en vendre des milliers !
— Pas un seul. Il s’était installé dans le désert : c’était le seul endroit sans concurrent.', 'non', '2008-02-07 11:49:43');
INSERT INTO a_pour_mot_cle VALUES (850, 4);
INSERT INTO a_pour_mot_cle VALUES (850, 12);

INSERT INTO blague VALUES (851, 'La boîte à outils', '— Chérie, tu sais où est la boîte à outils ?
— Dans le placard de l’entrée, juste à côté du numéro du plombier.', 'non', '2008-02-07 20:54:20');
INSERT INTO a_pour_mot_cle VALUES (851, 8);
INSERT INTO a_pour_mot_cle VALUES (851, 4);

INSERT INTO blague VALUES (852, 'Le volcan et le secret', 'Pourquoi ne faut-il jamais confier un secret à un volcan ?
Parce qu’il finit toujours par cracher le morceau.', 'non', '2008-02-08 10:27:03');
INSERT INTO a_pour_mot_cle VALUES (852, 18);
INSERT INTO a_pour_mot_cle VALUES (852, 22);
INSERT INTO a_pour_mot_cle VALUES (852, 6);

INSERT INTO blague VALUES (853, 'La mer quitte la fête', 'Pourquoi la mer ne reste-t-elle jamais jusqu’à la fin d’une fête ?
Parce que deux fois par jour, sans prévenir personne, elle se retire.', 'non', '2008-02-09 12:47:59');
INSERT INTO a_pour_mot_cle VALUES (853, 6);
INSERT INTO a_pour_mot_cle VALUES (853, 22);

INSERT INTO blague VALUES (854, 'Le chien du policier', 'Quel est le comble pour un policier ?
C’est d’avoir un chien qui s’appelle Voleur : chaque fois qu’il l’appelle au parc, tout le monde se met à courir.', 'non', '2008-02-09 15:07:17');
INSERT INTO a_pour_mot_cle VALUES (854, 21);
INSERT INTO a_pour_mot_cle VALUES (854, 6);
INSERT INTO a_pour_mot_cle VALUES (854, 1);

INSERT INTO blague VALUES (855, 'Toto et la Loire', '— Toto, où se jette la Loire ?
— Dans l’océan Atlantique, maîtresse.
— Très bien !
— Mais ça m’inquiète un peu : elle se jette de quelle hauteur ?', 'non', '2008-02-11 08:03:29');
INSERT INTO a_pour_mot_cle VALUES (855, 2);
INSERT INTO a_pour_mot_cle VALUES (855, 7);
INSERT INTO a_pour_mot_cle VALUES (855, 22);

INSERT INTO blague VALUES (856, 'Le yoga de maman', 'Maman fait du yoga pour apprendre à rester calme.
Le cours commence à dix-neuf heures.
À dix-huit heures cinquante, elle crie sur toute la famille parce qu’elle ne retrouve pas son tapis et qu’elle va être en retard.', 'non', '2008-02-14 23:18:58');
INSERT INTO a_pour_mot_cle VALUES (856, 9);
INSERT INTO a_pour_mot_cle VALUES (856, 8);

INSERT INTO blague VALUES (857, 'Les combles des professeurs', 'Quel est le comble pour une maîtresse d’école ? Manquer de classe.
Quel est le comble pour un directeur ? Ne pas savoir dans quelle direction aller.
Quel est le comble pour un professeur de dessin ? Perdre ses élèves de vue en plein cours de perspective.
Quel est le comble pour un professeur de français ? Chercher ses mots dans son propre dictionnaire.', 'non', '2008-02-17 15:07:51');
INSERT INTO a_pour_mot_cle VALUES (857, 7);
INSERT INTO a_pour_mot_cle VALUES (857, 6);
INSERT INTO a_pour_mot_cle VALUES (857, 15);

INSERT INTO blague VALUES (858, 'La baguette qui rentre tard', 'Que dit maman baguette à sa fille qui rentre à deux heures du matin ?
« Tu as vu l’heure ? Demain, tu vas être toute rassise ! »', 'non', '2008-02-26 23:39:55');
INSERT INTO a_pour_mot_cle VALUES (858, 19);
INSERT INTO a_pour_mot_cle VALUES (858, 8);
INSERT INTO a_pour_mot_cle VALUES (858, 15);

INSERT INTO blague VALUES (859, 'Trois pommes pour cinq', '— Toto, j’ai trois pommes et j’en donne cinq à ta voisine de table. Combien m’en reste-t-il ?
Toto réfléchit un long moment.
— Il ne vous en reste aucune, maîtresse, et vous en devez deux à Léa.', 'non', '2008-02-27 18:33:11');
INSERT INTO a_pour_mot_cle VALUES (859, 2);
INSERT INTO a_pour_mot_cle VALUES (859, 7);

INSERT INTO blague VALUES (860, 'Les yeux des pommes de terre', 'Pourquoi les pommes de terre ont-elles des yeux ?
Pour surveiller la friteuse. Elles savent très bien ce qui les attend.', 'non', '2008-02-28 21:14:14');
INSERT INTO a_pour_mot_cle VALUES (860, 19);
INSERT INTO a_pour_mot_cle VALUES (860, 6);
INSERT INTO a_pour_mot_cle VALUES (860, 12);

INSERT INTO blague VALUES (861, 'Sage pour rien ?', '— Maman, dis-moi la vérité : le Père Noël, il existe vraiment ?
— Pourquoi cette question, Toto ?
— Parce que s’il n’existe pas, ça veut dire que j’ai été sage pendant trois semaines pour rien.', 'non', '2008-03-01 14:18:12');
INSERT INTO a_pour_mot_cle VALUES (861, 20);
INSERT INTO a_pour_mot_cle VALUES (861, 2);

INSERT INTO blague VALUES (862, 'Le refuge presque atteint', '— Le refuge est encore loin ? demande maman, à bout de souffle.
— Non, non, plus que deux virages, répond le guide.
Quatre heures plus tard, nous avons compris qu’en montagne, les virages ne se comptent pas comme chez nous.', 'non', '2008-03-01 22:47:24');
INSERT INTO a_pour_mot_cle VALUES (862, 13);
INSERT INTO a_pour_mot_cle VALUES (862, 22);
INSERT INTO a_pour_mot_cle VALUES (862, 9);

INSERT INTO blague VALUES (863, 'Les combles du météorologue', 'Quel est le comble pour un météorologue ?
C’est d’être toujours dans le brouillard, de ne jamais savoir d’où vient le vent, et de jeter un froid chaque fois qu’il ouvre la bouche.', 'non', '2008-03-02 16:24:14');
INSERT INTO a_pour_mot_cle VALUES (863, 6);
INSERT INTO a_pour_mot_cle VALUES (863, 22);
INSERT INTO a_pour_mot_cle VALUES (863, 15);

INSERT INTO blague VALUES (864, 'Une question de trop', '— Papa, je peux te poser une question ?
— Tu viens de le faire.
— Alors je peux t’en poser deux ?
— Ça fait trois, maintenant.', 'non', '2008-03-03 22:59:51');
INSERT INTO a_pour_mot_cle VALUES (864, 8);
INSERT INTO a_pour_mot_cle VALUES (864, 15);

INSERT INTO blague VALUES (865, 'L’autruche et le contrôle', 'Quand la maîtresse a distribué le contrôle de mathématiques, l’autruche a enfoui sa tête dans le sable en attendant que ça passe.
Ça n’a pas marché : elle a eu zéro, et du sable plein les oreilles.', 'non', '2008-03-05 14:24:33');
INSERT INTO a_pour_mot_cle VALUES (865, 1);
INSERT INTO a_pour_mot_cle VALUES (865, 7);

INSERT INTO blague VALUES (866, 'Mamie et la webcam', 'Pour sa première conversation par webcam avec son petit-fils, mamie a mis son collier de perles et du rouge à lèvres.
Pendant une heure, il n’a vu que son oreille : elle tenait l’ordinateur portable contre sa joue, comme un téléphone.', 'non', '2008-03-05 18:34:08');
INSERT INTO a_pour_mot_cle VALUES (866, 5);
INSERT INTO a_pour_mot_cle VALUES (866, 8);

INSERT INTO blague VALUES (867, 'Le grain de sable au désert', 'Que dit un grain de sable qui arrive pour la première fois dans le désert ?
« Oh là là… Il y a un monde fou, ici ! »', 'non', '2008-03-08 23:04:12');
INSERT INTO a_pour_mot_cle VALUES (867, 6);
INSERT INTO a_pour_mot_cle VALUES (867, 22);

INSERT INTO blague VALUES (868, 'L’odeur des saucisses', '— Voisin ! La fumée de votre barbecue entre dans toute ma maison !
— Ne vous plaignez pas. Vous, vous avez l’odeur des saucisses gratuitement. Moi, je les ai payées.', 'non', '2008-03-09 19:17:04');
INSERT INTO a_pour_mot_cle VALUES (868, 16);
INSERT INTO a_pour_mot_cle VALUES (868, 19);

INSERT INTO blague VALUES (869, 'Le serveur à la mémoire d’éléphant', '— Inutile de noter, dit fièrement le nouveau serveur. J’ai une mémoire d’éléphant.
Vingt minutes plus tard, il apporte à toute la table une botte de foin et un seau d’eau.', 'non', '2008-03-09 21:27:11');
INSERT INTO a_pour_mot_cle VALUES (869, 11);
INSERT INTO a_pour_mot_cle VALUES (869, 1);
INSERT INTO a_pour_mot_cle VALUES (869, 12);

INSERT INTO blague VALUES (870, 'La rosée du matin', 'Tous les matins, la pelouse est mouillée alors qu’il n’a pas plu de la nuit.
Ma petite sœur pense que le jardin fait des cauchemars et qu’il transpire.
Papa, lui, pense surtout qu’il faudrait tondre.', 'non', '2008-03-12 08:23:57');
INSERT INTO a_pour_mot_cle VALUES (870, 22);
INSERT INTO a_pour_mot_cle VALUES (870, 8);

INSERT INTO blague VALUES (871, 'Excès de vitesse chez les escargots', 'Un gendarme arrête un escargot au bord d’une allée du jardin.
— Vous rouliez à trois centimètres par minute, monsieur.
— Et alors ? C’est la vitesse de tout le monde !
— Pas ici. Vous êtes devant l’école des limaces : c’est limité à deux.', 'non', '2008-03-13 08:57:03');
INSERT INTO a_pour_mot_cle VALUES (871, 21);
INSERT INTO a_pour_mot_cle VALUES (871, 1);
INSERT INTO a_pour_mot_cle VALUES (871, 12);

INSERT INTO blague VALUES (872, 'Arroser sous la pluie', '— Mais enfin, voisin, pourquoi arrosez-vous votre jardin alors qu’il pleut à verse ?
— Parce que je n’ai aucune confiance dans la pluie. Elle arrose n’importe comment : elle mouille même les allées !', 'non', '2008-03-13 22:08:39');
INSERT INTO a_pour_mot_cle VALUES (872, 16);
INSERT INTO a_pour_mot_cle VALUES (872, 22);
INSERT INTO a_pour_mot_cle VALUES (872, 12);

INSERT INTO blague VALUES (873, 'Un ours au quatrième', 'Mon voisin ronfle si fort que les murs en tremblent.
Mon chien, lui, ne dort plus du tout : toute la nuit, il monte la garde devant la cloison, persuadé qu’un ours s’est installé au quatrième.', 'non', '2008-03-15 20:16:11');
INSERT INTO a_pour_mot_cle VALUES (873, 16);
INSERT INTO a_pour_mot_cle VALUES (873, 1);

INSERT INTO blague VALUES (874, 'Un immeuble très discret', '— Bienvenue dans l’immeuble, mademoiselle ! Vous verrez, ici, les gens sont d’une discrétion…
— Tant mieux, j’aime beaucoup la tranquillité.
— Tenez, par exemple, le monsieur du quatrième : personne ne sait rien de lui. Il s’appelle Gérard, il a soixante-deux ans, il est fâché avec sa sœur, il mange des lentilles tous les mardis et il ronfle en si bémol. À part ça, rien.', 'non', '2008-03-16 19:25:40');
INSERT INTO a_pour_mot_cle VALUES (874, 16);

INSERT INTO blague VALUES (875, 'Le défaut du candidat', '— Quel est votre plus grand défaut ?
— Je suis trop franc.
— Je ne crois pas que ce soit un défaut.
— Ce que vous croyez m’est complètement égal.', 'non', '2008-03-17 14:05:36');
INSERT INTO a_pour_mot_cle VALUES (875, 4);

INSERT INTO blague VALUES (876, 'Le dernier morceau de gâteau', 'Sur la table, il reste un seul morceau de gâteau. Quatre enfants le regardent.
— Je propose qu’on le donne au plus poli, dit maman.
— Après toi, dit Lucas à sa sœur.
— Non, je t’en prie, après toi, répond Emma.
— Passez donc devant, tous les deux, insiste Hugo.
Pendant ce temps, le petit Nino, qui ne parle pas encore, a mangé le gâteau.', 'non', '2008-03-17 22:19:06');
INSERT INTO a_pour_mot_cle VALUES (876, 8);
INSERT INTO a_pour_mot_cle VALUES (876, 19);

INSERT INTO blague VALUES (877, 'Le volant du badminton', 'Pourquoi Chloé, championne de badminton, n’est-elle pas pressée de passer son permis de conduire ?
Parce qu’un volant, elle en a déjà un, et qu’elle passe ses mercredis à taper dessus.', 'non', '2008-03-19 16:00:02');
INSERT INTO a_pour_mot_cle VALUES (877, 9);
INSERT INTO a_pour_mot_cle VALUES (877, 17);
INSERT INTO a_pour_mot_cle VALUES (877, 15);

INSERT INTO blague VALUES (878, 'Le dentiste et la facture', '— Détendez-vous, vous ne sentirez rien.
— Vous m’avez déjà dit ça la dernière fois.
— Et vous avez senti quelque chose ?
— Oui. La facture.', 'non', '2008-03-22 11:52:46');
INSERT INTO a_pour_mot_cle VALUES (878, 3);

INSERT INTO blague VALUES (879, 'Les exercices du kiné', '— Alors, vous faites bien vos exercices tous les jours ?
— Oh oui, docteur ! Je relis la feuille tous les matins au petit déjeuner.', 'non', '2008-03-22 15:11:27');
INSERT INTO a_pour_mot_cle VALUES (879, 3);

INSERT INTO blague VALUES (880, 'Le basketteur au marché', 'Pourquoi le basketteur fait-il toujours les courses pour toute sa famille ?
Parce qu’il est imbattable pour remplir les paniers.', 'non', '2008-03-23 09:56:37');
INSERT INTO a_pour_mot_cle VALUES (880, 9);
INSERT INTO a_pour_mot_cle VALUES (880, 19);
INSERT INTO a_pour_mot_cle VALUES (880, 15);

INSERT INTO blague VALUES (881, 'Le gâteau de ma sœur', 'Ma sœur a raté son gâteau au chocolat : il est resté une heure de trop dans le four. Elle l’a servi en l’appelant « brownie croustillant à l’ancienne ». Tout le monde a adoré et lui a demandé la recette. Maintenant, elle ne sait plus comment le rater pareil.', 'non', '2008-03-24 21:08:54');
INSERT INTO a_pour_mot_cle VALUES (881, 19);
INSERT INTO a_pour_mot_cle VALUES (881, 8);

INSERT INTO blague VALUES (882, 'La carte au trésor', 'Un vieux pirate a enterré sa carte au trésor au fond de son jardin, pour être sûr que personne ne la trouve. Depuis, il cherche désespérément une autre carte, qui lui dirait où il a enterré la première.', 'non', '2008-03-30 20:16:47');
INSERT INTO a_pour_mot_cle VALUES (882, 12);

INSERT INTO blague VALUES (883, 'La fille de la pizzeria', 'Monsieur et Madame Zarella tiennent une pizzeria. Leur fille, très timide, fond dès qu’on lui fait un compliment, surtout quand elle est près du four à bois. Comment s’appelle-t-elle ?
Maud. Maud Zarella.', 'non', '2008-04-01 12:37:08');
INSERT INTO a_pour_mot_cle VALUES (883, 10);
INSERT INTO a_pour_mot_cle VALUES (883, 19);

INSERT INTO blague VALUES (884, 'Le ballon dans le salon', 'Toto sonne chez le voisin, l’air très poli.
— Bonjour, monsieur. Est-ce que je pourrais récupérer mon ballon ? Il est dans votre salon.
— Dans mon salon ? Mais comment est-il entré ?
— Par la fenêtre. Ne vous inquiétez pas, elle était ouverte.
— Ah bon ? Elle était ouverte ?
— Enfin… maintenant, elle l’est.', 'non', '2008-04-01 18:03:39');
INSERT INTO a_pour_mot_cle VALUES (884, 16);
INSERT INTO a_pour_mot_cle VALUES (884, 2);

INSERT INTO blague VALUES (885, 'Le gendarme et le panneau', '— Bonjour, monsieur. Vous avez vu le panneau, là-bas ?
— Oui, monsieur le gendarme. Il est très joli.
— Et vous avez lu ce qui était écrit dessus ?
— Non, j’allais beaucoup trop vite.', 'non', '2008-04-02 08:26:16');
INSERT INTO a_pour_mot_cle VALUES (885, 17);
INSERT INTO a_pour_mot_cle VALUES (885, 21);

INSERT INTO blague VALUES (886, 'Le chat à mi-temps', 'Le chat de ma voisine passe toutes ses journées chez moi, roulé en boule sur mon canapé.
— Il ne vous dérange pas, au moins ? me demande-t-elle.
— Pas du tout, je l’adore !
— Tant mieux. Alors, à partir du mois prochain, on partage les croquettes.', 'non', '2008-04-03 14:13:01');
INSERT INTO a_pour_mot_cle VALUES (886, 16);
INSERT INTO a_pour_mot_cle VALUES (886, 1);

INSERT INTO blague VALUES (887, 'Le pull de mamie', '— Mamie, c’est pour qui, ce pull que tu tricotes ?
— Pour toi, Toto, pour ton anniversaire.
— Mais mon anniversaire, c’est dans deux semaines !
— Je sais, mon chéri. Je l’ai commencé il y a trois ans.
— Alors il sera peut-être un peu petit, mamie…
— Ne t’inquiète pas : je l’ai commencé en taille adulte.', 'non', '2008-04-04 15:52:46');
INSERT INTO a_pour_mot_cle VALUES (887, 2);
INSERT INTO a_pour_mot_cle VALUES (887, 8);

INSERT INTO blague VALUES (888, 'Le chef d’orchestre obéissant', 'Quel est le comble pour un chef d’orchestre ?
Se faire mener à la baguette.', 'non', '2008-04-05 17:38:24');
INSERT INTO a_pour_mot_cle VALUES (888, 4);
INSERT INTO a_pour_mot_cle VALUES (888, 14);
INSERT INTO a_pour_mot_cle VALUES (888, 6);

INSERT INTO blague VALUES (889, 'La dictée de Toto', '— Toto, pourquoi ta dictée ne fait que trois lignes alors que celle des autres en fait vingt ?
— Vous parliez trop vite, maîtresse. Alors j’ai seulement écrit ce qui était important.', 'non', '2008-04-07 07:10:20');
INSERT INTO a_pour_mot_cle VALUES (889, 2);
INSERT INTO a_pour_mot_cle VALUES (889, 7);

INSERT INTO blague VALUES (890, 'Le meilleur conseil', 'La veille du brevet, Jade demande à sa professeure :
— Madame, quel est votre meilleur conseil pour réussir demain ?
— Dormir, Jade.
— Pendant l’épreuve ?
— Non, avant !', 'non', '2008-04-08 14:10:27');
INSERT INTO a_pour_mot_cle VALUES (890, 7);

INSERT INTO blague VALUES (891, 'Le péage', 'Au péage, papa cherche sa monnaie pendant cinq minutes, sous les coups de klaxon.
Quand il trouve enfin ses pièces, la barrière est déjà levée : la dame de la voiture de derrière a payé pour nous, pour avoir la paix.', 'non', '2008-04-10 21:23:29');
INSERT INTO a_pour_mot_cle VALUES (891, 17);
INSERT INTO a_pour_mot_cle VALUES (891, 8);
INSERT INTO a_pour_mot_cle VALUES (891, 13);

INSERT INTO blague VALUES (892, 'La musique du voisin', 'Notre voisin a frappé à la porte à dix heures du soir.
— Vous pourriez baisser votre musique, s’il vous plaît ?
— Mais on n’écoute pas de musique !
C’était mon grand frère qui chantait sous la douche.', 'non', '2008-04-12 10:37:54');
INSERT INTO a_pour_mot_cle VALUES (892, 16);
INSERT INTO a_pour_mot_cle VALUES (892, 14);

INSERT INTO blague VALUES (893, 'Les deux parapluies', '— Pourquoi tu sors avec deux parapluies ?
— Un pour la pluie, et un pour le jour où j’oublierai le premier dans le bus.', 'non', '2008-04-20 07:32:59');
INSERT INTO a_pour_mot_cle VALUES (893, 22);
INSERT INTO a_pour_mot_cle VALUES (893, 12);

INSERT INTO blague VALUES (894, 'Le café serré', '— Et pour monsieur, ce sera ?
— Un café bien serré, s’il vous plaît.
Le serveur pose son plateau et serre le client très fort dans ses bras.
— Voilà. Et je vous mets un croissant ?
— Oui, mais celui-là, vous me le donnez normalement.', 'non', '2008-04-21 07:18:34');
INSERT INTO a_pour_mot_cle VALUES (894, 11);
INSERT INTO a_pour_mot_cle VALUES (894, 12);

INSERT INTO blague VALUES (895, 'Toto et la piqûre', '— Toto, le secret d’une piqûre réussie, c’est d’être parfaitement détendu.
— Alors c’est vous qui devriez la recevoir, docteur. Vous êtes bien plus détendu que moi.', 'non', '2008-04-22 22:29:22');
INSERT INTO a_pour_mot_cle VALUES (895, 3);
INSERT INTO a_pour_mot_cle VALUES (895, 2);

INSERT INTO blague VALUES (896, 'Le pigeon voyageur', 'Un gendarme arrête un pigeon voyageur qui volait en rase-mottes au-dessus de la nationale.
— Contrôle. Vos papiers, s’il vous plaît.
— Je n’en ai qu’un, monsieur l’agent. Il est roulé autour de ma patte.
— Montrez-moi ça.
— Impossible : c’est une lettre, et elle n’est pas pour vous.', 'non', '2008-04-27 23:20:18');
INSERT INTO a_pour_mot_cle VALUES (896, 21);
INSERT INTO a_pour_mot_cle VALUES (896, 1);
INSERT INTO a_pour_mot_cle VALUES (896, 12);

INSERT INTO blague VALUES (897, 'Le vent mal élevé', 'Pourquoi le vent est-il si mal élevé ?
Parce qu’il entre partout sans frapper, fouille dans tous les papiers et claque les portes en repartant.', 'non', '2008-04-28 20:06:23');
INSERT INTO a_pour_mot_cle VALUES (897, 22);
INSERT INTO a_pour_mot_cle VALUES (897, 6);

INSERT INTO blague VALUES (898, 'Le joueur de cartes sportif', '— Monsieur Blanc, il faut absolument faire de l’exercice.
— Mais j’en fais tous les soirs, docteur !
— Ah oui ? Lequel ?
— Je bats les cartes. Et le dimanche, je bats même mon beau-frère à la belote.', 'non', '2008-05-01 17:19:38');
INSERT INTO a_pour_mot_cle VALUES (898, 3);
INSERT INTO a_pour_mot_cle VALUES (898, 9);
INSERT INTO a_pour_mot_cle VALUES (898, 15);

INSERT INTO blague VALUES (899, 'Le volcan mal invité', 'Pourquoi le volcan n’est-il plus invité nulle part ?
Parce qu’il entre en éruption pour un rien, et qu’après, ce sont toujours les autres qui doivent tout nettoyer.', 'non', '2008-05-04 15:16:28');
INSERT INTO a_pour_mot_cle VALUES (899, 6);
INSERT INTO a_pour_mot_cle VALUES (899, 22);

INSERT INTO blague VALUES (900, 'Papa s’y prend à l’avance', 'Chaque année, papa achète ses cadeaux de Noël le 24 décembre à six heures du soir, en courant d’un magasin à l’autre.
Cette année, il nous a promis de s’y prendre très à l’avance.
Il a tenu parole : le 24 décembre, à dix heures du matin, il attendait déjà devant le magasin.', 'non', '2008-05-07 19:43:28');
INSERT INTO a_pour_mot_cle VALUES (900, 20);
INSERT INTO a_pour_mot_cle VALUES (900, 8);

INSERT INTO blague VALUES (901, 'La pluie pas salée', '— Toto, d’où vient la pluie ?
— Des nuages, maîtresse.
— Et d’où viennent les nuages ?
— De l’eau de la mer, qui s’évapore.
— Très bien. Alors pourquoi la pluie n’est-elle pas salée ?
Toto réfléchit longuement.
— Parce que les nuages sont au régime sans sel, comme papi.', 'non', '2008-05-09 16:52:27');
INSERT INTO a_pour_mot_cle VALUES (901, 2);
INSERT INTO a_pour_mot_cle VALUES (901, 7);
INSERT INTO a_pour_mot_cle VALUES (901, 22);

INSERT INTO blague VALUES (902, 'Monsieur et Madame Nard', 'Monsieur et Madame Nard ont un fils très rusé, qui rôde toutes les nuits autour des poulaillers. Comment s’appelle-t-il ?
Ray. Ray Nard.', 'non', '2008-05-10 11:26:44');
INSERT INTO a_pour_mot_cle VALUES (902, 10);
INSERT INTO a_pour_mot_cle VALUES (902, 1);

INSERT INTO blague VALUES (903, 'L’horloger en retard', 'Quel est le comble pour un horloger ?
C’est d’être invité à dîner par son voisin d’en face, et d’arriver avec une heure de retard.', 'non', '2008-05-12 22:16:00');
INSERT INTO a_pour_mot_cle VALUES (903, 6);
INSERT INTO a_pour_mot_cle VALUES (903, 16);

INSERT INTO blague VALUES (904, 'La bonne vague', 'Le moniteur de surf explique : « Le secret, c’est de savoir attendre la bonne vague. »
Au bout de trois heures dans l’eau, papa lui a demandé s’il était possible de la commander.', 'non', '2008-05-14 07:39:48');
INSERT INTO a_pour_mot_cle VALUES (904, 13);
INSERT INTO a_pour_mot_cle VALUES (904, 9);
INSERT INTO a_pour_mot_cle VALUES (904, 22);

INSERT INTO blague VALUES (905, 'Le porteur d’alliances', 'Pour leur mariage, Julie et Thomas avaient confié les alliances à leur chien, Biscuit, dans un petit coussin attaché à son collier.
Au moment de l’échange, Biscuit s’est avancé, s’est assis bien sagement devant le maire, a regardé toute l’assemblée… et a tendu la patte.
Pas de croquette, pas d’alliances.', 'non', '2008-05-14 08:17:40');
INSERT INTO a_pour_mot_cle VALUES (905, 20);
INSERT INTO a_pour_mot_cle VALUES (905, 1);

INSERT INTO blague VALUES (906, 'Le cadenas solide', '— Monsieur le gendarme, on m’a volé mon vélo !
— Vous l’aviez bien attaché ?
— Très bien ! Avec le plus gros cadenas du magasin.
— Et le cadenas, il est où ?
— Toujours là, accroché au poteau. Rien à dire, il est très solide.', 'non', '2008-05-14 10:21:41');
INSERT INTO a_pour_mot_cle VALUES (906, 21);
INSERT INTO a_pour_mot_cle VALUES (906, 17);

INSERT INTO blague VALUES (907, 'Le point de côté', 'Quel est le comble pour un chirurgien ?
Avoir un point de côté.', 'non', '2008-05-17 15:54:50');
INSERT INTO a_pour_mot_cle VALUES (907, 3);
INSERT INTO a_pour_mot_cle VALUES (907, 6);
INSERT INTO a_pour_mot_cle VALUES (907, 15);

INSERT INTO blague VALUES (908, 'Le voisin qui a le dessus', 'Pourquoi le voisin du dessus gagne-t-il toujours les querelles de l’immeuble ?
Parce qu’il a toujours le dessus.', 'non', '2008-05-18 15:56:15');
INSERT INTO a_pour_mot_cle VALUES (908, 16);
INSERT INTO a_pour_mot_cle VALUES (908, 6);
INSERT INTO a_pour_mot_cle VALUES (908, 15);

INSERT INTO blague VALUES (909, 'Le roi aux neuf rennes', 'Qui a plus de rennes que tous les rois de l’histoire réunis ?
Le Père Noël. Et les siens, au moins, tirent son traîneau.', 'non', '2008-05-20 12:25:28');
INSERT INTO a_pour_mot_cle VALUES (909, 20);
INSERT INTO a_pour_mot_cle VALUES (909, 6);
INSERT INTO a_pour_mot_cle VALUES (909, 15);

INSERT INTO blague VALUES (910, 'La fille qui aime tout', 'Monsieur et Madame Oré ont une fille qui goûte à tous les plats sans jamais faire la grimace, et qui dit la même chose à chaque bouchée. Comment s’appelle-t-elle ?
Jade. Jade Oré.', 'non', '2008-05-20 20:39:19');
INSERT INTO a_pour_mot_cle VALUES (910, 10);
INSERT INTO a_pour_mot_cle VALUES (910, 19);

INSERT INTO blague VALUES (911, 'Le GPS à la voix de mamie', 'Papa a téléchargé une nouvelle voix pour le GPS de la voiture. Elle ressemble beaucoup à celle de mamie.
« Au rond-point, prenez la troisième sortie. Et mettez un pull, il fait frais. »
« Dans deux cents mètres, tournez à droite. Vous avez bien mangé, au moins ? »
« Vous êtes arrivés. Vous restez dîner ? »', 'non', '2008-05-23 07:07:18');
INSERT INTO a_pour_mot_cle VALUES (911, 17);
INSERT INTO a_pour_mot_cle VALUES (911, 8);
INSERT INTO a_pour_mot_cle VALUES (911, 5);

INSERT INTO blague VALUES (912, 'La grenouille et la télévision', 'Autrefois, ma grand-mère gardait une grenouille dans un bocal, avec une petite échelle : quand la grenouille montait, il allait faire beau.
Maintenant, la grenouille regarde la météo à la télévision avant de décider sur quel barreau elle va s’asseoir.', 'non', '2008-05-25 13:55:16');
INSERT INTO a_pour_mot_cle VALUES (912, 1);
INSERT INTO a_pour_mot_cle VALUES (912, 22);

INSERT INTO blague VALUES (913, 'La première journée de ski', '— Alors, ta première journée de ski ?
— Très instructive. Le matin, j’ai appris à tenir debout. L’après-midi, j’ai appris à tomber avec élégance.
— Et le plus difficile ?
— Marcher jusqu’à la voiture avec les chaussures de ski.', 'non', '2008-05-28 12:17:36');
INSERT INTO a_pour_mot_cle VALUES (913, 9);
INSERT INTO a_pour_mot_cle VALUES (913, 13);
INSERT INTO a_pour_mot_cle VALUES (913, 22);

INSERT INTO blague VALUES (914, 'Le plus petit mammifère', '— Toto, quel est le plus grand mammifère du monde ?
— La baleine bleue, maîtresse.
— Parfait. Et le plus petit ?
— Le bébé de la baleine bleue.', 'non', '2008-06-02 07:15:22');
INSERT INTO a_pour_mot_cle VALUES (914, 2);
INSERT INTO a_pour_mot_cle VALUES (914, 7);
INSERT INTO a_pour_mot_cle VALUES (914, 1);

INSERT INTO blague VALUES (915, 'Le cerf-volant obéissant', 'Quel est le comble pour un cerf-volant ?
C’est de se laisser mener par le bout du fil.', 'non', '2008-06-03 19:29:13');
INSERT INTO a_pour_mot_cle VALUES (915, 6);
INSERT INTO a_pour_mot_cle VALUES (915, 22);
INSERT INTO a_pour_mot_cle VALUES (915, 15);

INSERT INTO blague VALUES (916, 'Le marathonien tranquille', 'Mon cousin court tellement lentement qu’au dernier marathon, les organisateurs lui ont confié les clés du stade pour qu’il ferme en partant.', 'non', '2008-06-04 13:56:58');
INSERT INTO a_pour_mot_cle VALUES (916, 9);
INSERT INTO a_pour_mot_cle VALUES (916, 8);

INSERT INTO blague VALUES (917, 'Le genou de mamie', 'Samedi soir, la météo annonce un grand soleil pour le dimanche.
Mamie frotte son genou :
— Demain, il pleuvra.
Dimanche, il pleut des cordes toute la journée.
Depuis, avant chaque pique-nique, papa n’écoute plus la météo : il appelle mamie et demande des nouvelles de son genou.', 'non', '2008-06-05 11:19:20');
INSERT INTO a_pour_mot_cle VALUES (917, 8);
INSERT INTO a_pour_mot_cle VALUES (917, 22);

INSERT INTO blague VALUES (918, 'Le mot sur le pare-brise', 'Mon voisin se gare tous les soirs devant mon garage. J’ai fini par glisser un petit mot poli sous son essuie-glace : « Merci de ne plus vous garer devant mon garage. »
Le lendemain, sa voiture était garée devant ma porte d’entrée, avec un nouveau mot : « Comme ça, c’est mieux ? »', 'non', '2008-06-05 17:22:34');
INSERT INTO a_pour_mot_cle VALUES (918, 16);
INSERT INTO a_pour_mot_cle VALUES (918, 17);

INSERT INTO blague VALUES (919, 'Les pommes de Toto', '— Toto, tu as cinq pommes et tu en manges deux. Combien en as-tu ?
— Toujours cinq, maîtresse.
— Comment ça ?
— Trois dans la main et deux dans le ventre.', 'non', '2008-06-06 11:33:27');
INSERT INTO a_pour_mot_cle VALUES (919, 2);
INSERT INTO a_pour_mot_cle VALUES (919, 7);
INSERT INTO a_pour_mot_cle VALUES (919, 19);

INSERT INTO blague VALUES (920, 'Papi écrit en majuscules', 'Papi écrit tous ses messages en majuscules. Quand on lui explique que, sur internet, cela veut dire qu’on crie, il répond :
« C’EST NORMAL, VOUS ÊTES LOIN ! »', 'non', '2008-06-06 17:03:43');
INSERT INTO a_pour_mot_cle VALUES (920, 5);
INSERT INTO a_pour_mot_cle VALUES (920, 8);

INSERT INTO blague VALUES (921, 'Papa aide aux devoirs', 'Papa a proposé d’aider Léo pour ses devoirs de mathématiques.
Deux heures plus tard, Léo s’est couché.
Papa, lui, est encore dans la cuisine avec le cahier, un crayon et une calculatrice, et il a presque trouvé.', 'non', '2008-06-06 18:46:40');
INSERT INTO a_pour_mot_cle VALUES (921, 8);
INSERT INTO a_pour_mot_cle VALUES (921, 7);

INSERT INTO blague VALUES (922, 'Le mot de passe de tonton', '— Tonton, pour réparer ton ordinateur, il me faut ton mot de passe.
— C’est « OdilePaulMinouFélixCaramelRexMédorCocoParis ».
— Pourquoi est-il si long ?
— L’ordinateur m’a demandé huit caractères et une capitale. Alors j’ai mis tante Odile, oncle Paul, les trois chats, les deux chiens, la perruche, et Paris.', 'non', '2008-06-08 10:20:33');
INSERT INTO a_pour_mot_cle VALUES (922, 5);
INSERT INTO a_pour_mot_cle VALUES (922, 8);

INSERT INTO blague VALUES (923, 'Le kangourou qui change de sujet', 'Un kangourou entre chez le médecin.
— Docteur, je n’arrête pas de sauter du coq à l’âne.
— Depuis combien de temps ?
— Au fait, vous savez jouer de l’accordéon ?', 'non', '2008-06-08 14:26:13');
INSERT INTO a_pour_mot_cle VALUES (923, 3);
INSERT INTO a_pour_mot_cle VALUES (923, 1);
INSERT INTO a_pour_mot_cle VALUES (923, 15);

INSERT INTO blague VALUES (924, 'Le métier des parents de Toto', '— Toto, que font tes parents ?
— Papa est dentiste et maman est pâtissière.
— C’est une famille bien organisée !
— Oui : maman fabrique les caries, et papa les répare.', 'non', '2008-06-10 07:57:25');
INSERT INTO a_pour_mot_cle VALUES (924, 4);
INSERT INTO a_pour_mot_cle VALUES (924, 2);
INSERT INTO a_pour_mot_cle VALUES (924, 3);

INSERT INTO blague VALUES (925, 'Une campagne électorale', 'Pour l’élection des délégués, Léa fait un seul discours :
— Si je suis élue, je demanderai que la récré ait lieu avant les mathématiques, et pas après.
Elle est élue à l’unanimité. Il paraît même que le professeur de mathématiques a voté pour elle.', 'non', '2008-06-11 07:59:42');
INSERT INTO a_pour_mot_cle VALUES (925, 7);

INSERT INTO blague VALUES (926, 'Les champignons sous la pluie', 'Pourquoi les champignons n’ont-ils jamais peur de la pluie ?
Parce qu’ils sont nés avec leur parapluie sur la tête.', 'non', '2008-06-11 21:57:04');
INSERT INTO a_pour_mot_cle VALUES (926, 19);
INSERT INTO a_pour_mot_cle VALUES (926, 22);
INSERT INTO a_pour_mot_cle VALUES (926, 6);

INSERT INTO blague VALUES (927, 'La corbeille de mamie', 'Mamie est très organisée avec son ordinateur. Le mardi soir, elle vide la corbeille. Le mercredi matin, elle guette à la fenêtre pour vérifier que le camion-poubelle est bien passé la prendre.', 'non', '2008-06-13 08:52:00');
INSERT INTO a_pour_mot_cle VALUES (927, 5);
INSERT INTO a_pour_mot_cle VALUES (927, 8);

INSERT INTO blague VALUES (928, 'Le maître-nageur et la plage', 'Le maître-nageur donne un grand coup de sifflet :
— Hé, toi, là-bas ! Tu es beaucoup trop loin ! Reviens vers la plage !
L’enfant, allongé sur son matelas gonflable, lui répond en criant :
— Mais je n’ai pas bougé, monsieur ! C’est la plage qui s’en va !', 'non', '2008-06-13 15:37:50');
INSERT INTO a_pour_mot_cle VALUES (928, 22);
INSERT INTO a_pour_mot_cle VALUES (928, 13);

INSERT INTO blague VALUES (929, 'La mayonnaise qui n’a pas pris', 'Mamie fouette sa mayonnaise depuis dix minutes. Elle soupire :
— Zut, elle n’a pas pris.
Toto se penche sur le bol, inquiet :
— Elle n’a pas pris quoi, mamie ? Le bus ?', 'non', '2008-06-13 21:19:57');
INSERT INTO a_pour_mot_cle VALUES (929, 19);
INSERT INTO a_pour_mot_cle VALUES (929, 2);
INSERT INTO a_pour_mot_cle VALUES (929, 17);

INSERT INTO blague VALUES (930, 'L’échelle de papa', 'Toto sonne chez le voisin.
— Bonjour, monsieur. Papa demande si vous pouvez lui rendre l’échelle que vous lui avez empruntée.
— Bien sûr, mais il n’y a pas le feu ! Il en a besoin tout de suite ?
— Oui. Il est sur le toit depuis ce matin.', 'non', '2008-06-14 18:18:58');
INSERT INTO a_pour_mot_cle VALUES (930, 16);
INSERT INTO a_pour_mot_cle VALUES (930, 2);
INSERT INTO a_pour_mot_cle VALUES (930, 8);

INSERT INTO blague VALUES (931, 'Le cadeau du gardien de musée', 'Après trente ans passés à surveiller le même tableau, le gardien du musée part à la retraite.
Ses collègues lui offrent une reproduction du tableau pour son salon.
Le premier soir, il l’a surveillée jusqu’à dix-huit heures, puis il a éteint la lumière et fermé le salon à clé.', 'non', '2008-06-17 15:06:17');
INSERT INTO a_pour_mot_cle VALUES (931, 4);

INSERT INTO blague VALUES (932, 'Le troupeau du col', 'Sur une petite route de montagne, un gendarme arrête les voitures pour laisser passer un troupeau de deux cents vaches.
Au bout de vingt minutes, une automobiliste passe la tête par la portière :
— Vous ne pouvez pas les faire avancer plus vite ?
— J’ai essayé, madame. J’ai donné un coup de sifflet : elles se sont toutes arrêtées pour me regarder.', 'non', '2008-06-17 18:31:57');
INSERT INTO a_pour_mot_cle VALUES (932, 21);
INSERT INTO a_pour_mot_cle VALUES (932, 1);
INSERT INTO a_pour_mot_cle VALUES (932, 17);

INSERT INTO blague VALUES (933, 'L’entretien d’embauche', '— Êtes-vous ponctuel ?
— Très ! J’arrive toujours exactement à la même heure.
— Parfait. Laquelle ?
— Neuf heures et quart. Enfin, quand le travail commence à neuf heures.', 'non', '2008-06-19 23:12:06');
INSERT INTO a_pour_mot_cle VALUES (933, 4);

INSERT INTO blague VALUES (934, 'Les étoiles timides', 'Pourquoi ne voit-on les étoiles que la nuit ?
Parce que le jour, le Soleil prend toute la place sur la photo.', 'non', '2008-06-20 18:17:07');
INSERT INTO a_pour_mot_cle VALUES (934, 18);
INSERT INTO a_pour_mot_cle VALUES (934, 6);

INSERT INTO blague VALUES (935, 'La cuillère qui consulte', '— Docteur, depuis ce matin, je me prends pour une cuillère.
— Asseyez-vous là, et surtout, ne remuez pas.', 'non', '2008-06-21 18:50:42');
INSERT INTO a_pour_mot_cle VALUES (935, 3);
INSERT INTO a_pour_mot_cle VALUES (935, 15);
INSERT INTO a_pour_mot_cle VALUES (935, 12);

INSERT INTO blague VALUES (936, 'La grosse caisse du supermarché', 'La nouvelle caissière du supermarché joue dans la fanfare de la ville. Le premier jour, le directeur lui propose la petite caisse près de l’entrée. Elle refuse poliment : « Désolée, moi, je ne travaille qu’à la grosse caisse. »', 'non', '2008-06-23 15:38:24');
INSERT INTO a_pour_mot_cle VALUES (936, 4);
INSERT INTO a_pour_mot_cle VALUES (936, 14);
INSERT INTO a_pour_mot_cle VALUES (936, 15);

INSERT INTO blague VALUES (937, 'Le shampoing du programmeur', 'Pourquoi le programmeur est-il resté trois jours sous la douche ?
Parce que sur la bouteille de shampoing, il était écrit : « Appliquer, rincer, recommencer. »', 'non', '2008-06-24 22:53:15');
INSERT INTO a_pour_mot_cle VALUES (937, 5);
INSERT INTO a_pour_mot_cle VALUES (937, 12);
INSERT INTO a_pour_mot_cle VALUES (937, 6);

INSERT INTO blague VALUES (938, 'Le karaoké d’anniversaire', '— Madame, vos enfants ont hurlé des chansons tout l’après-midi !
— Je n’ai pas d’enfants, monsieur.
— Mais alors, qui faisait tout ce vacarme ?
— Mon mari. On lui a offert un karaoké pour ses cinquante ans.', 'non', '2008-06-27 19:56:05');
INSERT INTO a_pour_mot_cle VALUES (938, 16);
INSERT INTO a_pour_mot_cle VALUES (938, 20);
INSERT INTO a_pour_mot_cle VALUES (938, 14);

INSERT INTO blague VALUES (939, 'L’écho de la montagne', 'En randonnée, Léa crie face à la montagne :
— Bonjour !
Et l’écho répond : « Bonjour ! »
— Comment ça va ?
« Comment ça va ? »
— Tu as fini tes devoirs de vacances ?
Plus rien. Même l’écho fait semblant de ne pas entendre.', 'non', '2008-06-28 08:29:43');
INSERT INTO a_pour_mot_cle VALUES (939, 13);
INSERT INTO a_pour_mot_cle VALUES (939, 22);
INSERT INTO a_pour_mot_cle VALUES (939, 8);

INSERT INTO blague VALUES (940, 'L’abonnement de janvier', 'Le premier janvier, papa s’est inscrit à la salle de sport pour toute l’année.
Il y est allé une fois : le jour où il a signé.
Depuis, il dit qu’il fait quand même de l’exercice : chaque mois, il calcule combien lui a coûté son unique séance.', 'non', '2008-06-30 11:11:15');
INSERT INTO a_pour_mot_cle VALUES (940, 9);
INSERT INTO a_pour_mot_cle VALUES (940, 8);

INSERT INTO blague VALUES (941, 'Le mot anonyme', '— Qui peut me dire ce que veut dire le mot « anonyme » ?
Un bras se lève au fond de la classe.
— Oui, comment t’appelles-tu ?
— Je préfère ne pas le dire, madame.', 'non', '2008-06-30 19:19:09');
INSERT INTO a_pour_mot_cle VALUES (941, 7);
INSERT INTO a_pour_mot_cle VALUES (941, 15);

INSERT INTO blague VALUES (942, 'Le thermomètre au cacao', 'Toto veut rester au lit. Dès que sa mère a le dos tourné, il trempe le thermomètre dans son chocolat chaud.
Le médecin arrive, lit le thermomètre et se gratte la tête.
— Cinquante-deux degrés… Madame, votre fils n’est pas malade : c’est un petit-déjeuner.', 'non', '2008-07-02 15:03:43');
INSERT INTO a_pour_mot_cle VALUES (942, 3);
INSERT INTO a_pour_mot_cle VALUES (942, 2);

INSERT INTO blague VALUES (943, 'Les enfants du boulanger', '— Toto, que font tes parents ?
— Ils sont boulangers, maîtresse, tous les deux.
— Quelle chance ! Tu dois avoir du bon pain frais à tous les repas !
— Pas du tout : le soir, ils ne veulent plus en entendre parler. Chez nous, c’est biscottes.', 'non', '2008-07-05 12:19:05');
INSERT INTO a_pour_mot_cle VALUES (943, 2);
INSERT INTO a_pour_mot_cle VALUES (943, 7);
INSERT INTO a_pour_mot_cle VALUES (943, 4);

INSERT INTO blague VALUES (944, 'L’emploi du temps du chat', 'Notre chat dort seize heures par jour. Le reste du temps, il se repose.
Sauf à cinq heures du matin, où il a toujours quelque chose d’extrêmement urgent à me dire, tout près de l’oreille.', 'non', '2008-07-09 08:45:09');
INSERT INTO a_pour_mot_cle VALUES (944, 1);
INSERT INTO a_pour_mot_cle VALUES (944, 8);

INSERT INTO blague VALUES (945, 'Les côtés du cercle', '— Qui peut me dire combien de côtés a un cercle ?
— Deux, monsieur : l’intérieur et l’extérieur.', 'non', '2008-07-10 23:36:56');
INSERT INTO a_pour_mot_cle VALUES (945, 18);
INSERT INTO a_pour_mot_cle VALUES (945, 7);

INSERT INTO blague VALUES (946, 'Le berger insomniaque', 'Un berger n’arrive pas à dormir. Il ferme les yeux et se met à compter les moutons : un, deux, trois… Arrivé à trois cent quarante-sept, il se redresse d’un bond, enfile ses bottes et part dans la nuit avec sa lampe de poche.
Il lui en manque un.', 'non', '2008-07-11 21:06:01');
INSERT INTO a_pour_mot_cle VALUES (946, 1);
INSERT INTO a_pour_mot_cle VALUES (946, 4);

INSERT INTO blague VALUES (947, 'La gravité expliquée', '— Papa, c’est quoi, la gravité ?
— C’est la force mystérieuse qui fait tomber les tartines du côté de la confiture.
— Et pourquoi jamais de l’autre côté ?
— Parce que la gravité aussi aime la confiture.', 'non', '2008-07-12 13:03:49');
INSERT INTO a_pour_mot_cle VALUES (947, 18);
INSERT INTO a_pour_mot_cle VALUES (947, 8);

INSERT INTO blague VALUES (948, 'Le repos des yeux', '— Combien d’heures passez-vous devant un écran chaque jour ? demande le médecin du travail.
— Huit au bureau, une dans le train et deux le soir.
— Il faut absolument reposer vos yeux.
— D’accord, docteur. Je ferai une pause devant la télévision.', 'non', '2008-07-13 20:37:11');
INSERT INTO a_pour_mot_cle VALUES (948, 4);
INSERT INTO a_pour_mot_cle VALUES (948, 3);
INSERT INTO a_pour_mot_cle VALUES (948, 5);

INSERT INTO blague VALUES (949, 'Le contrôle du traîneau', 'La nuit de Noël, un gendarme arrête un traîneau qui survolait la route nationale un peu trop bas.
— Bonsoir, monsieur. Contrôle de routine. Vos papiers, s’il vous plaît.
— Des papiers ? J’en ai des tonnes ! Vous les préférez à étoiles, à rayures ou à petits sapins ?', 'non', '2008-07-16 07:09:25');
INSERT INTO a_pour_mot_cle VALUES (949, 21);
INSERT INTO a_pour_mot_cle VALUES (949, 20);

INSERT INTO blague VALUES (950, 'Toto chez le dentiste', '— Ouvre grand la bouche, Toto.
— Comme ça ?
— Encore plus grand !
— Vous comptez entrer avec votre fauteuil, docteur ?', 'non', '2008-07-16 07:14:29');
INSERT INTO a_pour_mot_cle VALUES (950, 2);
INSERT INTO a_pour_mot_cle VALUES (950, 3);

INSERT INTO blague VALUES (951, 'Le sapin qui s’entraîne', 'En plein mois de juillet, le sapin du jardin s’est couvert de guirlandes et de boules. Les voisins se moquent de lui. Il répond tranquillement : « Vous rirez moins en décembre. Moi, au moins, je serai prêt. »', 'non', '2008-07-17 17:00:22');
INSERT INTO a_pour_mot_cle VALUES (951, 12);
INSERT INTO a_pour_mot_cle VALUES (951, 20);

INSERT INTO blague VALUES (952, 'La fille qui gagne tout', 'Monsieur et Madame Réat ont une fille qui remporte chaque année le premier prix du concours de dessin, d’orthographe et de mathématiques. Comment s’appelle-t-elle ?
Laure. Laure Réat.', 'non', '2008-07-17 21:10:45');
INSERT INTO a_pour_mot_cle VALUES (952, 10);
INSERT INTO a_pour_mot_cle VALUES (952, 7);

INSERT INTO blague VALUES (953, 'La réalité selon Hugo', 'En cours de philosophie, le professeur écrit au tableau : « Qu’est-ce que la réalité ? »
Hugo lève la main :
— C’est ce qui arrive quand les bulletins sont envoyés aux parents, monsieur.', 'non', '2008-07-17 23:47:22');
INSERT INTO a_pour_mot_cle VALUES (953, 7);

INSERT INTO blague VALUES (954, 'Le chat et l’eau des fleurs', 'Notre chat a une fontaine à eau, une gamelle en céramique et des croquettes au saumon.
Il boit dans le vase des fleurs.', 'non', '2008-07-18 18:51:55');
INSERT INTO a_pour_mot_cle VALUES (954, 1);
INSERT INTO a_pour_mot_cle VALUES (954, 8);

INSERT INTO blague VALUES (955, 'Le voisin qui court au salon', 'Le voisin du dessus fait son footing dans son salon tous les matins à six heures : trente tours de table, bien rythmés. Au bout d’une semaine, on a revendu notre réveil. Le mois prochain, on ira quand même lui demander de courir un peu plus tard le dimanche.', 'non', '2008-07-19 22:16:15');
INSERT INTO a_pour_mot_cle VALUES (955, 16);

INSERT INTO blague VALUES (956, 'Toto et la bouche pleine', 'Au restaurant, maman rappelle à Toto qu’on ne parle jamais la bouche pleine.
Toto ne dit plus un mot de tout le repas.
Au dessert, il avale sa dernière bouchée et lève la main :
— Maman, je peux parler, maintenant ?
— Bien sûr, mon chéri.
— Ton écharpe trempe dans la soupe du monsieur d’à côté depuis l’entrée.', 'non', '2008-07-19 23:54:18');
INSERT INTO a_pour_mot_cle VALUES (956, 11);
INSERT INTO a_pour_mot_cle VALUES (956, 2);

INSERT INTO blague VALUES (957, 'La poignée de pâtes', 'Papa dit qu’il faut compter une poignée de pâtes par personne.
Nous étions quatre à table, et nous en avons mangé pendant trois jours.
Papa a de très grandes mains.', 'non', '2008-07-22 13:11:18');
INSERT INTO a_pour_mot_cle VALUES (957, 19);
INSERT INTO a_pour_mot_cle VALUES (957, 8);

INSERT INTO blague VALUES (958, 'Le steak qui résiste', '— Comment désirez-vous votre steak aujourd’hui, monsieur ?
— Gentil, si possible.
— Gentil ?
— Oui. Celui de la semaine dernière s’est défendu pendant tout le repas, et c’est lui qui a gagné.', 'non', '2008-07-22 21:20:58');
INSERT INTO a_pour_mot_cle VALUES (958, 11);

INSERT INTO blague VALUES (959, 'Une petite difficulté', 'Monsieur et Madame Croche ont une fille. Comment s’appelle-t-elle ?
Annie Croche.', 'non', '2008-07-23 16:36:45');
INSERT INTO a_pour_mot_cle VALUES (959, 10);
INSERT INTO a_pour_mot_cle VALUES (959, 15);

INSERT INTO blague VALUES (960, 'La résolution de papa', 'Le soir du Nouvel An, à minuit pile, papa a annoncé sa grande résolution : cette année, il perdrait cinq kilos.
Le 2 janvier, il avait déjà réussi : il a réglé la balance sur cinq kilos de moins.', 'non', '2008-07-23 21:33:33');
INSERT INTO a_pour_mot_cle VALUES (960, 20);
INSERT INTO a_pour_mot_cle VALUES (960, 8);

INSERT INTO blague VALUES (961, 'Contre les moustiques', '— Pourquoi les chevaliers du Moyen Âge portaient-ils une armure ?
— Pour que les moustiques n’aient aucune chance, monsieur.
— Mais non, c’était pour se protéger pendant les combats !
— Ah… Alors ils avaient aussi peur des moustiques que moi.', 'non', '2008-07-25 07:22:07');
INSERT INTO a_pour_mot_cle VALUES (961, 7);

INSERT INTO blague VALUES (962, 'La lampe de poche courageuse', 'Pourquoi les lampes de poche n’ont-elles jamais peur du noir ?
Parce qu’elles passent leurs journées au fond d’un tiroir : elles en ont vu d’autres.', 'non', '2008-07-28 10:31:29');
INSERT INTO a_pour_mot_cle VALUES (962, 6);
INSERT INTO a_pour_mot_cle VALUES (962, 12);

INSERT INTO blague VALUES (963, 'Les salades bio et les limaces', 'Cette année, j’ai cultivé des salades sans aucun produit chimique, comme dans les livres.
Les limaces ont adoré. Elles m’ont même laissé un commentaire, gravé sur la feuille du milieu : « Produit frais, service impeccable, nous reviendrons. »', 'non', '2008-07-30 18:58:46');
INSERT INTO a_pour_mot_cle VALUES (963, 22);
INSERT INTO a_pour_mot_cle VALUES (963, 1);

INSERT INTO blague VALUES (964, 'Le grand frère et ses cinq minutes', '— À table !
— J’arrive dans cinq minutes ! répond mon grand frère depuis sa chambre.
Nous avons mangé l’entrée, le plat, le fromage.
Il est arrivé au moment du dessert, en disant : « Vous voyez, pile à l’heure. »', 'non', '2008-07-31 08:14:24');
INSERT INTO a_pour_mot_cle VALUES (964, 8);
INSERT INTO a_pour_mot_cle VALUES (964, 19);

INSERT INTO blague VALUES (965, 'Le verbe marcher au futur', '— Toto, conjugue le verbe « marcher » au futur.
— Je marcherai, tu marcheras, il marchera…
— Plus vite, Toto, la cloche va sonner !
— Nous courrons, vous courrez, ils courront.', 'non', '2008-07-31 08:50:21');
INSERT INTO a_pour_mot_cle VALUES (965, 2);
INSERT INTO a_pour_mot_cle VALUES (965, 7);
INSERT INTO a_pour_mot_cle VALUES (965, 15);

INSERT INTO blague VALUES (966, 'La meilleure indicatrice', 'Madame Pinson, du numéro 12, appelle la gendarmerie au moins trois fois par semaine : une voiture mal garée, un chien sans laisse, un inconnu qui a regardé sa boîte aux lettres d’un air louche.
Le mois dernier, le brigadier est venu la voir.
— Madame Pinson, il faut que ça cesse.
— Vous allez me gronder ?
— Non. On vient vous proposer un poste. Vous en savez plus que toute la brigade réunie.', 'non', '2008-07-31 16:44:06');
INSERT INTO a_pour_mot_cle VALUES (966, 21);
INSERT INTO a_pour_mot_cle VALUES (966, 16);

INSERT INTO blague VALUES (967, 'L’art d’avoir l’air occupé', '— Comment faites-vous pour avoir toujours l’air aussi occupé ? demande le directeur.
— C’est très simple : je traverse les couloirs d’un pas rapide, avec une feuille à la main.
— Et qu’y a-t-il sur cette feuille ?
— Le plan des couloirs. Sinon, je me perds.', 'non', '2008-08-01 22:39:21');
INSERT INTO a_pour_mot_cle VALUES (967, 4);

INSERT INTO blague VALUES (968, 'Le rond-point des découvertes', 'Mon père ne demande jamais son chemin. Il dit qu’il ne se perd pas : il découvre.
Pendant les vacances, nous avons découvert un très joli village, une forêt magnifique et trois fois le même rond-point.', 'non', '2008-08-04 07:33:28');
INSERT INTO a_pour_mot_cle VALUES (968, 13);
INSERT INTO a_pour_mot_cle VALUES (968, 17);
INSERT INTO a_pour_mot_cle VALUES (968, 8);

INSERT INTO blague VALUES (969, 'Le facteur sans nouvelles', 'Quel est le comble pour un facteur ?
C’est d’apporter tous les jours les nouvelles de tout le quartier, et de ne jamais en avoir de son voisin de palier.', 'non', '2008-08-04 08:09:50');
INSERT INTO a_pour_mot_cle VALUES (969, 6);
INSERT INTO a_pour_mot_cle VALUES (969, 16);

INSERT INTO blague VALUES (970, 'La retraite du brigadier', 'Pour le départ à la retraite du brigadier Moreau, toute la brigade s’est cotisée pour lui offrir un cadeau à sa mesure : un petit radar, à installer dans son potager.
En une semaine, il a déjà flashé deux hérissons, le chat des voisins et sa propre brouette.', 'non', '2008-08-05 20:17:33');
INSERT INTO a_pour_mot_cle VALUES (970, 21);
INSERT INTO a_pour_mot_cle VALUES (970, 20);

INSERT INTO blague VALUES (971, 'Les vacances des voisins', 'Pendant nos quinze jours de vacances au bord de la mer, il a plu tous les jours.
Les voisins, restés à la maison, nous envoyaient chaque soir une photo de leur jardin : grand soleil, piscine gonflable, chaises longues.
À notre retour, ils nous ont demandé si nous avions bien profité de la mer. Papa a répondu que oui : nous l’avions vue tomber du ciel pendant deux semaines.', 'non', '2008-08-05 21:37:11');
INSERT INTO a_pour_mot_cle VALUES (971, 13);
INSERT INTO a_pour_mot_cle VALUES (971, 22);
INSERT INTO a_pour_mot_cle VALUES (971, 16);

INSERT INTO blague VALUES (972, 'Le bureau en couches géologiques', 'Mon bureau n’est pas en désordre : il est rangé par couches géologiques. En surface, les dossiers de la semaine. Un peu plus bas, ceux de l’année dernière.
Tout au fond, mes collègues ont découvert un croissant de l’âge de pierre.', 'non', '2008-08-07 13:21:14');
INSERT INTO a_pour_mot_cle VALUES (972, 4);
INSERT INTO a_pour_mot_cle VALUES (972, 18);

INSERT INTO blague VALUES (973, 'La tortue prévoyante', '— Bonjour, je voudrais réserver une table pour deux.
— Bien sûr, madame. Pour ce soir ?
— Non, pour l’an prochain. Avec mes petites pattes, je préfère partir en avance.', 'non', '2008-08-07 20:15:06');
INSERT INTO a_pour_mot_cle VALUES (973, 12);
INSERT INTO a_pour_mot_cle VALUES (973, 11);
INSERT INTO a_pour_mot_cle VALUES (973, 1);

INSERT INTO blague VALUES (974, 'Le navet et le cinéma', 'Pourquoi le navet n’a-t-il jamais été invité au festival de cinéma ?
Parce que, dès qu’on prononce son nom, les critiques quittent la salle.', 'non', '2008-08-08 15:36:56');
INSERT INTO a_pour_mot_cle VALUES (974, 6);
INSERT INTO a_pour_mot_cle VALUES (974, 19);

INSERT INTO blague VALUES (975, 'La gymnaste très souple', 'Monsieur et Madame Stique ont une fille gymnaste qui se plie dans tous les sens et revient toujours à sa place sans effort. Comment s’appelle-t-elle ?
Ella. Ella Stique.', 'non', '2008-08-10 17:34:37');
INSERT INTO a_pour_mot_cle VALUES (975, 10);
INSERT INTO a_pour_mot_cle VALUES (975, 9);

INSERT INTO blague VALUES (976, 'Le boulanger en grève', 'Pourquoi le boulanger s’est-il mis en grève ?
Parce qu’il voulait gagner plus de blé.', 'non', '2008-08-10 20:45:51');
INSERT INTO a_pour_mot_cle VALUES (976, 4);
INSERT INTO a_pour_mot_cle VALUES (976, 6);
INSERT INTO a_pour_mot_cle VALUES (976, 15);

INSERT INTO blague VALUES (977, 'Le plombier sûr de lui', 'Pourquoi le plombier n’hésite-t-il jamais avant de répondre à une question ?
Parce que pour lui, tout coule de source. Sauf le robinet de sa propre cuisine, qui fuit depuis trois ans.', 'non', '2008-08-11 11:25:19');
INSERT INTO a_pour_mot_cle VALUES (977, 15);
INSERT INTO a_pour_mot_cle VALUES (977, 4);

INSERT INTO blague VALUES (978, 'La fête des voisins', 'Chaque année, on organise la fête des voisins dans la cour de l’immeuble. Cette fois, grande nouvelle : pour la première fois en quinze ans, le monsieur du cinquième est descendu !
Pour se plaindre du bruit.', 'non', '2008-08-11 22:34:54');
INSERT INTO a_pour_mot_cle VALUES (978, 16);
INSERT INTO a_pour_mot_cle VALUES (978, 20);

INSERT INTO blague VALUES (979, 'Une tasse de sucre', 'Tous les jours depuis un an, ma voisine vient m’emprunter une tasse de sucre.
— Vous devez faire beaucoup de gâteaux !
— Oh non, je ne mange jamais de sucre. C’est juste une excuse pour bavarder.
— Mais qu’est-ce que vous faites de tout ce sucre ?
— Je le porte à la voisine du dessous. Pour bavarder avec elle aussi.', 'non', '2008-08-13 15:31:58');
INSERT INTO a_pour_mot_cle VALUES (979, 16);
INSERT INTO a_pour_mot_cle VALUES (979, 19);

INSERT INTO blague VALUES (980, 'Les joueurs de pétanque', 'Pourquoi les joueurs de pétanque restent-ils toujours aussi calmes ?
Parce que, dans leur sport, il est très mal vu de perdre la boule.', 'non', '2008-08-13 16:39:01');
INSERT INTO a_pour_mot_cle VALUES (980, 9);
INSERT INTO a_pour_mot_cle VALUES (980, 6);
INSERT INTO a_pour_mot_cle VALUES (980, 15);

INSERT INTO blague VALUES (981, 'Le mouton qui compte les Toto', 'Toto n’arrive pas à s’endormir. Sa maman lui conseille de compter les moutons.
Une heure plus tard, il se relève :
— Maman, j’ai dû m’arrêter à huit cent douze.
— Pourquoi donc ?
— Le huit cent treizième s’est assis sur la barrière, et il a commencé à compter les Toto.', 'non', '2008-08-14 09:32:22');
INSERT INTO a_pour_mot_cle VALUES (981, 2);
INSERT INTO a_pour_mot_cle VALUES (981, 8);
INSERT INTO a_pour_mot_cle VALUES (981, 12);

INSERT INTO blague VALUES (982, 'Les bus qui voyagent en groupe', '— Pardon, le bus 12 passe dans combien de temps ?
— Il vient de passer.
— Et le suivant ?
— Il vient de passer aussi. Et celui d’après également.
— Tous en même temps ?
— Oui, ils n’aiment pas voyager seuls.', 'non', '2008-08-18 21:08:29');
INSERT INTO a_pour_mot_cle VALUES (982, 17);

INSERT INTO blague VALUES (983, 'L’arbitre en vacances', 'Un arbitre de football part enfin en vacances. Au bord de la piscine de l’hôtel, un enfant court en criant.
L’arbitre se lève d’un bond et fouille dans sa poche.
— Qu’est-ce que tu fais ? demande sa femme.
— Rien… j’ai bien failli lui mettre un carton jaune.', 'non', '2008-08-19 09:44:01');
INSERT INTO a_pour_mot_cle VALUES (983, 9);
INSERT INTO a_pour_mot_cle VALUES (983, 13);

INSERT INTO blague VALUES (984, 'Le plus beau cadeau', 'Pour son premier anniversaire, notre fils a reçu une montagne de cadeaux : un camion, un xylophone, une girafe qui chante, un tapis d’éveil.
Il a passé toute la journée à jouer avec le papier cadeau et un carton vide.
L’année prochaine, on lui offrira juste le carton. Et pour ses deux ans, s’il est sage, deux cartons.', 'non', '2008-08-20 11:51:15');
INSERT INTO a_pour_mot_cle VALUES (984, 20);
INSERT INTO a_pour_mot_cle VALUES (984, 8);

INSERT INTO blague VALUES (985, 'Le perroquet de papi', 'Le perroquet de mon grand-père répète tout ce qu’il entend. Depuis une semaine, toutes les cinq minutes, il crie : « Où sont mes lunettes ? » Le pire, c’est que mamie lui répond à chaque fois : « Sur ta tête ! »', 'non', '2008-08-20 19:03:08');
INSERT INTO a_pour_mot_cle VALUES (985, 1);
INSERT INTO a_pour_mot_cle VALUES (985, 8);

INSERT INTO blague VALUES (986, 'Les combles de la météo', 'Quel est le comble pour une girouette ? Avoir des idées bien arrêtées.
Quel est le comble pour un arc-en-ciel ? Voir la vie en gris.
Quel est le comble pour un nuage ? Tomber des nues.', 'non', '2008-08-21 07:26:20');
INSERT INTO a_pour_mot_cle VALUES (986, 6);
INSERT INTO a_pour_mot_cle VALUES (986, 22);
INSERT INTO a_pour_mot_cle VALUES (986, 15);

INSERT INTO blague VALUES (987, 'La grève des abeilles', 'Les abeilles du jardin se sont mises en grève. Elles réclament des fleurs plus près de la ruche et des horaires moins matinaux.
Le jardinier a cédé tout de suite : il a planté un grand massif de lavande juste devant la ruche.
Depuis, les abeilles ont repris le travail avec enthousiasme. C’est le jardinier qui fait grève : il n’ose plus sortir par la porte de devant.', 'non', '2008-08-23 13:21:14');
INSERT INTO a_pour_mot_cle VALUES (987, 1);
INSERT INTO a_pour_mot_cle VALUES (987, 4);
INSERT INTO a_pour_mot_cle VALUES (987, 22);

INSERT INTO blague VALUES (988, 'Dix kilomètres par jour', 'Le médecin conseille à Monsieur Faure de marcher dix kilomètres par jour. Trois semaines plus tard, Monsieur Faure l’appelle.
— Docteur, je me sens en pleine forme !
— Formidable ! Passez donc me voir au cabinet.
— Ça va être difficile : je suis à deux cents kilomètres de chez vous.', 'non', '2008-08-28 19:33:41');
INSERT INTO a_pour_mot_cle VALUES (988, 3);
INSERT INTO a_pour_mot_cle VALUES (988, 9);

INSERT INTO blague VALUES (989, 'Le futur pilote de ligne', 'Mon grand frère veut devenir pilote de ligne. Pour s’entraîner, il passe toutes ses soirées à tracer des lignes bien droites dans son cahier, le plus vite possible, en faisant « vroum » avec la bouche.', 'non', '2008-08-31 07:03:32');
INSERT INTO a_pour_mot_cle VALUES (989, 15);
INSERT INTO a_pour_mot_cle VALUES (989, 17);
INSERT INTO a_pour_mot_cle VALUES (989, 8);

INSERT INTO blague VALUES (990, 'L’histoire de tonton Marcel', 'Chaque année, au repas de Noël, tonton Marcel raconte la même histoire : celle de sa panne de voiture en 1982.
Cette année, on a voulu lui faire une surprise : dès qu’il a ouvert la bouche, toute la famille l’a racontée en chœur, mot pour mot.
Tonton Marcel a applaudi, très ému.
— Bravo ! Puisque vous connaissez celle-là, je vais vous raconter l’autre : ma panne de voiture en 1983.', 'non', '2008-09-01 15:05:01');
INSERT INTO a_pour_mot_cle VALUES (990, 20);
INSERT INTO a_pour_mot_cle VALUES (990, 8);

INSERT INTO blague VALUES (991, 'La salade du jardin', 'Au restaurant, je commande la salade du jardin.
Le serveur hoche la tête, attrape une paire de ciseaux et sort par la porte de derrière.', 'non', '2008-09-02 12:18:03');
INSERT INTO a_pour_mot_cle VALUES (991, 11);
INSERT INTO a_pour_mot_cle VALUES (991, 22);

INSERT INTO blague VALUES (992, 'Le plombier rancunier', 'Quel est le comble pour un plombier ?
C’est de se fâcher avec son voisin à cause d’une fuite d’eau, et de refuser de passer l’éponge.', 'non', '2008-09-02 21:22:53');
INSERT INTO a_pour_mot_cle VALUES (992, 16);
INSERT INTO a_pour_mot_cle VALUES (992, 6);
INSERT INTO a_pour_mot_cle VALUES (992, 15);

INSERT INTO blague VALUES (993, 'Le canard de la chorale', 'Le canard de la ferme a été admis dans la chorale du village. Tout le monde s’inquiétait, mais le soir du concert, il a chanté sans une seule fausse note.
C’est la soprano qui a fait un canard.', 'non', '2008-09-02 21:25:36');
INSERT INTO a_pour_mot_cle VALUES (993, 1);
INSERT INTO a_pour_mot_cle VALUES (993, 14);

INSERT INTO blague VALUES (994, 'Le service compris', '— Le service est compris ?
— Oui, monsieur.
— Tant mieux. Moi, je n’ai rien compris à votre carte, alors ça en fera au moins un.', 'non', '2008-09-04 07:31:08');
INSERT INTO a_pour_mot_cle VALUES (994, 11);
INSERT INTO a_pour_mot_cle VALUES (994, 15);

INSERT INTO blague VALUES (995, 'Le tiers et le quart', '— Toto, tu préfères un tiers du gâteau ou un quart du gâteau ?
— Un quart, maîtresse ! Quatre, c’est plus que trois.
— Eh non, Toto : le tiers, c’est la plus grosse part.
— Ah bon ? Alors je prends le tiers… et le quart aussi, pour vérifier.', 'non', '2008-09-05 16:09:26');
INSERT INTO a_pour_mot_cle VALUES (995, 2);
INSERT INTO a_pour_mot_cle VALUES (995, 7);
INSERT INTO a_pour_mot_cle VALUES (995, 19);

INSERT INTO blague VALUES (996, 'Les vœux du gendarme', 'Le 1er janvier, un gendarme arrête une voiture qui roulait un peu trop vite.
— Bonne année, monsieur ! Je vous souhaite la santé, le bonheur et beaucoup de prudence sur la route.
— Oh, merci, c’est gentil ! Et ce petit papier, c’est quoi ?
— Une carte de vœux. Avec un montant à régler sous quarante-cinq jours.', 'non', '2008-09-13 07:58:19');
INSERT INTO a_pour_mot_cle VALUES (996, 21);
INSERT INTO a_pour_mot_cle VALUES (996, 20);
INSERT INTO a_pour_mot_cle VALUES (996, 17);

INSERT INTO blague VALUES (997, 'Les trous de l’emmental', 'Pourquoi l’emmental a-t-il des trous ?
Pour que les souris puissent entrer sans avoir à frapper.', 'non', '2008-09-14 13:19:09');
INSERT INTO a_pour_mot_cle VALUES (997, 19);
INSERT INTO a_pour_mot_cle VALUES (997, 1);
INSERT INTO a_pour_mot_cle VALUES (997, 6);

INSERT INTO blague VALUES (998, 'L’anniversaire de la voiture', 'Pourquoi la vieille voiture de papi refuse-t-elle de fêter son anniversaire ?
Parce qu’elle a déjà quatre bougies et qu’elle ne veut pas entendre parler d’une cinquième.', 'non', '2008-09-14 13:54:49');
INSERT INTO a_pour_mot_cle VALUES (998, 17);
INSERT INTO a_pour_mot_cle VALUES (998, 20);
INSERT INTO a_pour_mot_cle VALUES (998, 15);

INSERT INTO blague VALUES (999, 'L’escalier du cardiologue', 'Le cardiologue m’a dit de prendre l’escalier tous les jours. Le problème, c’est que je vis au rez-de-chaussée.
Alors, chaque matin, je monte au cinquième étage, je sonne chez Madame Dubois, je lui dis bonjour et je redescends.
Au début, elle trouvait ça bizarre. Maintenant, elle me prépare un café.', 'non', '2008-09-17 07:13:36');
INSERT INTO a_pour_mot_cle VALUES (999, 3);
INSERT INTO a_pour_mot_cle VALUES (999, 16);

INSERT INTO blague VALUES (1000, 'La tension à l’hôpital', '— Votre tension est un peu élevée, monsieur.
— C’est normal : je viens de voir le prix du parking de l’hôpital.', 'non', '2008-09-17 15:27:01');
INSERT INTO a_pour_mot_cle VALUES (1000, 3);

INSERT INTO blague VALUES (1001, 'Le chat sur le clavier', 'Pourquoi mon chat s’assoit-il toujours sur le clavier quand je travaille ?
Parce que c’est le seul endroit de la maison où je regarde.', 'non', '2008-09-19 13:28:38');
INSERT INTO a_pour_mot_cle VALUES (1001, 5);
INSERT INTO a_pour_mot_cle VALUES (1001, 1);
INSERT INTO a_pour_mot_cle VALUES (1001, 6);

INSERT INTO blague VALUES (1002, 'Le réseau chez la grand-tante', 'Chez ma grand-tante, à la campagne, il n’y a presque pas de réseau. Pour envoyer un message, il faut monter sur la colline, lever le bras et se tenir sur un pied.
Le plus souvent, on prend le vélo et on va le dire directement : c’est plus rapide.', 'non', '2008-09-19 16:02:47');
INSERT INTO a_pour_mot_cle VALUES (1002, 5);
INSERT INTO a_pour_mot_cle VALUES (1002, 22);

INSERT INTO blague VALUES (1003, 'Trois élèves sur deux', 'Le professeur de mathématiques est formel : dans notre classe, trois élèves sur deux ne comprennent rien aux fractions.', 'non', '2008-09-19 17:59:02');
INSERT INTO a_pour_mot_cle VALUES (1003, 18);
INSERT INTO a_pour_mot_cle VALUES (1003, 7);

INSERT INTO blague VALUES (1004, 'La rédaction sur la paresse', '— Julien, ta rédaction ne fait que trois lignes !
— Oui, madame.
— Et tu trouves ça suffisant ?
— Le sujet, c’était « La paresse ». Je n’allais pas me fatiguer pour ça.', 'non', '2008-09-20 14:59:45');
INSERT INTO a_pour_mot_cle VALUES (1004, 7);

INSERT INTO blague VALUES (1005, 'Le dictionnaire étourdi', 'Le vieux dictionnaire de la bibliothèque vieillit mal. Il a de plus en plus de trous de mémoire et, quand on lui pose une question, il cherche ses mots. Le comble, c’est qu’ils sont tous rangés à l’intérieur.', 'non', '2008-09-20 18:51:57');
INSERT INTO a_pour_mot_cle VALUES (1005, 12);
INSERT INTO a_pour_mot_cle VALUES (1005, 15);

INSERT INTO blague VALUES (1006, 'La mémoire qui flanche', '— Docteur, j’oublie tout, c’est terrible.
— Depuis quand ?
— Depuis quand quoi ?', 'non', '2008-09-20 21:03:07');
INSERT INTO a_pour_mot_cle VALUES (1006, 3);

INSERT INTO blague VALUES (1007, 'Le guide mené en bateau', 'Quel est le comble pour un guide touristique ?
C’est de se faire mener en bateau par ses propres clients.', 'non', '2008-09-21 07:21:31');
INSERT INTO a_pour_mot_cle VALUES (1007, 13);
INSERT INTO a_pour_mot_cle VALUES (1007, 6);
INSERT INTO a_pour_mot_cle VALUES (1007, 15);

INSERT INTO blague VALUES (1008, 'Plate ou gazeuse', '— Et comme boisson, pour madame ?
— De l’eau, s’il vous plaît.
— Plate ou gazeuse ?
— Dans un verre, ce sera très bien.', 'non', '2008-09-21 09:24:35');
INSERT INTO a_pour_mot_cle VALUES (1008, 11);
INSERT INTO a_pour_mot_cle VALUES (1008, 12);

INSERT INTO blague VALUES (1009, 'La fille qui regarde au loin', 'Monsieur et Madame Zon ont une fille qui passe ses vacances sur la plage à regarder au loin, là où le ciel touche la mer. Comment s’appelle-t-elle ?
Laurie. Laurie Zon.', 'non', '2008-09-21 14:39:15');
INSERT INTO a_pour_mot_cle VALUES (1009, 10);
INSERT INTO a_pour_mot_cle VALUES (1009, 22);

INSERT INTO blague VALUES (1010, 'L’assiette mouillée', '— Mademoiselle, mon assiette est toute mouillée !
— C’est normal, monsieur, vous avez commandé la soupe.', 'non', '2008-09-21 22:55:05');
INSERT INTO a_pour_mot_cle VALUES (1010, 11);
INSERT INTO a_pour_mot_cle VALUES (1010, 12);

INSERT INTO blague VALUES (1011, 'Personne n’a vu le début', 'Combien de temps mon grand frère passe-t-il dans la salle de bains ?
Personne ne le sait exactement. Dans la famille, personne n’a jamais vu le début.', 'non', '2008-09-22 08:39:58');
INSERT INTO a_pour_mot_cle VALUES (1011, 8);
INSERT INTO a_pour_mot_cle VALUES (1011, 12);

INSERT INTO blague VALUES (1012, 'Le miroir franc', 'Tous les matins, je dis bonjour à mon miroir.
Ce matin, il m’a répondu : « Toi aussi, tu as une drôle de tête. »', 'non', '2008-09-24 15:38:59');
INSERT INTO a_pour_mot_cle VALUES (1012, 12);

INSERT INTO blague VALUES (1013, 'Le travail de trois', '— Monsieur le directeur, je voudrais une augmentation : je fais le travail de trois personnes !
— Donnez-moi leurs noms, je vais les renvoyer.', 'non', '2008-09-27 15:32:50');
INSERT INTO a_pour_mot_cle VALUES (1013, 4);

INSERT INTO blague VALUES (1014, 'Le train enrhumé', 'Que dit un petit train quand il a attrapé froid ?
« Atchou-tchou ! Atchou-tchou ! »', 'non', '2008-09-29 12:28:57');
INSERT INTO a_pour_mot_cle VALUES (1014, 17);
INSERT INTO a_pour_mot_cle VALUES (1014, 6);

INSERT INTO blague VALUES (1015, 'Quatre secondes de retard', 'Pour le Nouvel An, toute la famille fait le compte à rebours : « Dix, neuf, huit… »
Mon grand-oncle Albert, lui, compte à son rythme. Quand nous crions « Bonne année ! », il en est encore à « quatre ».
Alors, chaque année, quatre secondes après tout le monde, il se lève et souhaite la bonne année tout seul, très content de lui :
— Au moins, moi, personne ne me coupe la parole.', 'non', '2008-09-29 21:38:09');
INSERT INTO a_pour_mot_cle VALUES (1015, 20);
INSERT INTO a_pour_mot_cle VALUES (1015, 8);

INSERT INTO blague VALUES (1016, 'La devinette de la fourchette', 'J’ai quatre dents, mais je ne vais jamais chez le dentiste. Je passe à table trois fois par jour, mais je ne mange jamais rien. Qui suis-je ?
Une fourchette.', 'non', '2008-09-30 10:01:57');
INSERT INTO a_pour_mot_cle VALUES (1016, 19);
INSERT INTO a_pour_mot_cle VALUES (1016, 6);

INSERT INTO blague VALUES (1017, 'Pas sommeil', '— Il est neuf heures, au lit !
— Mais je n’ai pas sommeil !
— Moi non plus. C’est bien pour ça que c’est toi qui y vas.', 'non', '2008-09-30 16:48:28');
INSERT INTO a_pour_mot_cle VALUES (1017, 8);

INSERT INTO blague VALUES (1018, 'Les combles du chantier', 'Quel est le comble pour un maçon ? Se heurter à un mur d’incompréhension.
Et pour un carreleur ? Ne jamais se tenir à carreau.
Et pour un couvreur ? Recevoir une tuile tous les matins.
Et pour un déménageur ? Ne porter personne dans son cœur.', 'non', '2008-10-02 15:58:37');
INSERT INTO a_pour_mot_cle VALUES (1018, 4);
INSERT INTO a_pour_mot_cle VALUES (1018, 6);
INSERT INTO a_pour_mot_cle VALUES (1018, 15);

INSERT INTO blague VALUES (1019, 'Le touriste et le bus 8', 'Un touriste perdu s’approche d’un policier :
— Pardon, pour aller à la gare, je prends quel bus ?
— Le 8, monsieur. Il s’arrête juste là.
— Et il passe dans combien de temps ?
— Il vient de partir. Mais si vous marchez vite, vous arriverez à la gare avant lui.', 'non', '2008-10-02 22:58:10');
INSERT INTO a_pour_mot_cle VALUES (1019, 13);
INSERT INTO a_pour_mot_cle VALUES (1019, 21);
INSERT INTO a_pour_mot_cle VALUES (1019, 17);

INSERT INTO blague VALUES (1020, 'Le petit mouton noir', 'Dans la bergerie, un petit mouton tire sa mère par la laine :
— Maman, pourquoi je suis tout noir, alors que les autres sont blancs ?
— Parce que tu es né en pleine nuit, mon chéri, et que je n’ai pas voulu allumer.', 'non', '2008-10-08 16:48:06');
INSERT INTO a_pour_mot_cle VALUES (1020, 1);
INSERT INTO a_pour_mot_cle VALUES (1020, 12);

INSERT INTO blague VALUES (1021, 'Vingt minutes de retard', '— Toto, tu as vingt minutes de retard !
— Non, maîtresse, seulement quinze.
— Comment ça, quinze ?
— J’en ai rattrapé cinq en courant dans l’escalier.', 'non', '2008-10-08 22:06:16');
INSERT INTO a_pour_mot_cle VALUES (1021, 2);
INSERT INTO a_pour_mot_cle VALUES (1021, 7);

INSERT INTO blague VALUES (1022, 'Le pingouin et le frigo', 'Un pingouin entre dans un magasin d’électroménager, sa facture à la main.
— Bonjour, je voudrais échanger le réfrigérateur que vous m’avez vendu.
— Il ne marche pas ?
— Si, mais il y fait beaucoup trop chaud. Je n’arrive pas à y dormir.', 'non', '2008-10-09 16:40:04');
INSERT INTO a_pour_mot_cle VALUES (1022, 1);
INSERT INTO a_pour_mot_cle VALUES (1022, 12);

INSERT INTO blague VALUES (1023, 'Le danseur du carrefour', 'Au grand carrefour du centre-ville, le gendarme qui règle la circulation a fait dix ans de danse classique. Il siffle en rythme, tourne sur lui-même, fait des arabesques avec ses gants blancs.
C’est tellement beau que les automobilistes s’arrêtent pour l’applaudir.
Résultat : c’est le carrefour le plus embouteillé du pays.', 'non', '2008-10-10 12:29:41');
INSERT INTO a_pour_mot_cle VALUES (1023, 21);
INSERT INTO a_pour_mot_cle VALUES (1023, 17);
INSERT INTO a_pour_mot_cle VALUES (1023, 14);

INSERT INTO blague VALUES (1024, 'Le secret de la centenaire', 'Le jour de ses cent ans, madame Aubert reçoit la visite du journal de la ville.
— Madame, quel est votre secret pour vivre aussi longtemps ?
— Oh, c’est très simple : je me suis toujours tenue à l’écart des gens qui me posaient cette question.', 'non', '2008-10-14 17:17:28');
INSERT INTO a_pour_mot_cle VALUES (1024, 20);

INSERT INTO blague VALUES (1025, 'Le pied de table sportif', 'Un des pieds de la table de la cuisine s’est mis en tête de courir le marathon. Il s’entraîne toutes les nuits. Le problème, c’est que les trois autres ne veulent pas le suivre, alors il n’avance pas beaucoup.', 'non', '2008-10-14 18:30:31');
INSERT INTO a_pour_mot_cle VALUES (1025, 12);
INSERT INTO a_pour_mot_cle VALUES (1025, 9);

INSERT INTO blague VALUES (1026, 'Le chien qui rapporte les croissants', 'Notre chien a appris à ouvrir le portail tout seul. Chaque matin, il sort, fait le tour du quartier et revient avec trois croissants dans la gueule.
Papa est très fier de lui.
Le boulanger beaucoup moins : personne ne les a payés.', 'non', '2008-10-16 09:46:54');
INSERT INTO a_pour_mot_cle VALUES (1026, 8);
INSERT INTO a_pour_mot_cle VALUES (1026, 1);

INSERT INTO blague VALUES (1027, 'La nouvelle imprimante', 'Papa a passé tout son dimanche à installer la nouvelle imprimante. Il a lu la notice, téléchargé trois programmes et redémarré l’ordinateur six fois.
À sept heures du soir, elle a enfin imprimé sa toute première page.
Il y était écrit : « Aucune imprimante détectée. »', 'non', '2008-10-16 15:13:27');
INSERT INTO a_pour_mot_cle VALUES (1027, 8);
INSERT INTO a_pour_mot_cle VALUES (1027, 5);

INSERT INTO blague VALUES (1028, 'La haie de la discorde', 'Depuis dix ans, mon voisin et moi ne sommes pas d’accord pour savoir qui doit tailler la haie entre nos deux jardins. Alors personne ne la taille.
Elle mesure maintenant quatre mètres de haut. On ne se voit plus du tout, et franchement, on ne s’est jamais aussi bien entendus.', 'non', '2008-10-23 10:38:09');
INSERT INTO a_pour_mot_cle VALUES (1028, 16);
INSERT INTO a_pour_mot_cle VALUES (1028, 22);

INSERT INTO blague VALUES (1029, 'Toto ne bâille pas de fatigue', '— Toto, va te coucher, il est tard !
— Mais maman, je suis pas fatigué !
— Tu bâilles depuis une heure.
— C’est pas de la fatigue, c’est de l’ennui. Si tu me laisses regarder la fin du film, ça passera tout de suite.', 'non', '2008-10-24 17:54:36');
INSERT INTO a_pour_mot_cle VALUES (1029, 2);
INSERT INTO a_pour_mot_cle VALUES (1029, 8);

INSERT INTO blague VALUES (1030, 'Le vendeur de pianos', 'Dans le magasin de pianos, un client demande :
— Vous avez du haut de gamme ?
— Bien sûr, monsieur. Asseyez-vous devant ce piano et jouez sur la droite du clavier. Si vous voulez du bas de gamme, c’est le même piano, mais sur la gauche.', 'non', '2008-11-01 17:23:16');
INSERT INTO a_pour_mot_cle VALUES (1030, 14);
INSERT INTO a_pour_mot_cle VALUES (1030, 15);
INSERT INTO a_pour_mot_cle VALUES (1030, 4);

INSERT INTO blague VALUES (1031, 'Les bonshommes de neige en vacances', 'Pourquoi les bonshommes de neige ne partent-ils jamais en vacances au soleil ?
Parce qu’ils ont bien trop peur de revenir en flaque.', 'non', '2008-11-02 14:22:40');
INSERT INTO a_pour_mot_cle VALUES (1031, 22);
INSERT INTO a_pour_mot_cle VALUES (1031, 6);
INSERT INTO a_pour_mot_cle VALUES (1031, 13);

INSERT INTO blague VALUES (1032, 'Le bus grognon', 'Pourquoi le bus est-il toujours de mauvaise humeur le matin ?
Parce qu’à peine réveillé, tout le monde lui monte dessus.', 'non', '2008-11-02 14:45:31');
INSERT INTO a_pour_mot_cle VALUES (1032, 17);
INSERT INTO a_pour_mot_cle VALUES (1032, 6);

INSERT INTO blague VALUES (1033, 'Le jardinage selon la Lune', 'Mon voisin jardine selon la Lune : il sème quand elle monte, il taille quand elle descend, il récolte quand elle est pleine.
Moi, je jardine selon la télévision : je sème pendant la publicité.', 'non', '2008-11-04 15:19:33');
INSERT INTO a_pour_mot_cle VALUES (1033, 22);
INSERT INTO a_pour_mot_cle VALUES (1033, 16);

INSERT INTO blague VALUES (1034, 'Le monde en noir et blanc', '— Mamie, quand tu étais petite, c’était comment ?
— Oh, c’était très différent. La télévision était en noir et blanc, par exemple.
— Et dehors ? C’était en couleurs quand même ?', 'non', '2008-11-06 17:06:21');
INSERT INTO a_pour_mot_cle VALUES (1034, 8);

INSERT INTO blague VALUES (1035, 'Le chien fainéant', 'Le chien de mon oncle est le plus paresseux du monde. Quand un chat passe devant la maison, il attend que le chien du voisin aboie, puis il hoche la tête pour montrer qu’il est d’accord.', 'non', '2008-11-11 08:28:29');
INSERT INTO a_pour_mot_cle VALUES (1035, 1);

INSERT INTO blague VALUES (1036, 'Le chat et le poulet', '— Docteur, mon chat refuse de manger ses croquettes.
— Depuis quand ?
— Depuis dimanche.
— Qu’est-ce qui s’est passé dimanche ?
— Il a goûté au poulet rôti.
Le vétérinaire soupire :
— Alors ce n’est pas une maladie, madame. C’est un gourmet.', 'non', '2008-11-12 17:44:23');
INSERT INTO a_pour_mot_cle VALUES (1036, 1);
INSERT INTO a_pour_mot_cle VALUES (1036, 3);

INSERT INTO blague VALUES (1037, 'Soixante ans de bonheur', '— Papi, mamie, c’est quoi, votre secret, pour être mariés depuis soixante ans ?
— C’est simple, répond mamie : on ne s’est jamais couchés fâchés.
— Jamais ?
— Jamais, confirme papi. Une fois, on est restés debout trois jours.', 'non', '2008-11-12 18:12:46');
INSERT INTO a_pour_mot_cle VALUES (1037, 20);
INSERT INTO a_pour_mot_cle VALUES (1037, 8);

INSERT INTO blague VALUES (1038, 'Le hérisson et la brosse métallique', 'Un hérisson se promène dans un magasin de bricolage. Au rayon peinture, il tombe nez à nez avec une brosse métallique.
Il se recoiffe les piquants, s’approche tout doucement et murmure :
— Enfin quelqu’un avec qui on peut faire un câlin.', 'non', '2008-11-12 19:09:56');
INSERT INTO a_pour_mot_cle VALUES (1038, 1);
INSERT INTO a_pour_mot_cle VALUES (1038, 12);

INSERT INTO blague VALUES (1039, 'La voiture neuve de papa', 'Depuis que papa a acheté sa voiture neuve, il est interdit de manger dedans, de boire dedans, de chanter dedans et de respirer trop fort dedans.
Pour les vacances, il a trouvé la solution : nous prendrons le train, pour ne pas l’abîmer.', 'non', '2008-11-15 12:24:54');
INSERT INTO a_pour_mot_cle VALUES (1039, 17);
INSERT INTO a_pour_mot_cle VALUES (1039, 8);
INSERT INTO a_pour_mot_cle VALUES (1039, 13);

INSERT INTO blague VALUES (1040, 'La notice du somnifère', '— Prenez un comprimé le soir, avant de vous coucher.
— Et si je n’arrive quand même pas à dormir ?
— Alors lisez la notice : huit pages écrites tout petit. Personne n’a jamais tenu jusqu’à la fin.', 'non', '2008-11-16 13:20:09');
INSERT INTO a_pour_mot_cle VALUES (1040, 3);

INSERT INTO blague VALUES (1041, 'Le fils qui coupe fin', 'Monsieur et Madame Ienne ont un fils qui coupe toutes les carottes en bâtonnets très fins avant de les faire revenir. Comment s’appelle-t-il ?
Jules. Jules Ienne.', 'non', '2008-11-17 09:11:29');
INSERT INTO a_pour_mot_cle VALUES (1041, 10);
INSERT INTO a_pour_mot_cle VALUES (1041, 19);

INSERT INTO blague VALUES (1042, 'Un seul tableau', 'Depuis trois ans, mon voisin du dessus perce des trous dans ses murs tous les dimanches à huit heures du matin. Ce dimanche, à bout de patience, je suis monté sonner chez lui.
— Mais enfin, combien de tableaux avez-vous, pour percer autant ?
— Un seul. Mais je n’arrive jamais à me décider sur l’endroit.', 'non', '2008-11-17 20:25:20');
INSERT INTO a_pour_mot_cle VALUES (1042, 16);

INSERT INTO blague VALUES (1043, 'Les photos de vacances', 'Au retour de ses vacances, mon voisin m’a invité à prendre le café « pour voir deux ou trois photos ».
Il y en avait neuf cent quarante. Avec commentaires. Dont cent douze du même coucher de soleil, « parce que la lumière changeait ».
Depuis, quand je le vois arriver dans la rue, je change de trottoir.
Hier, il m’a fait coucou de loin : il s’est acheté un appareil avec un zoom.', 'non', '2008-11-20 22:02:46');
INSERT INTO a_pour_mot_cle VALUES (1043, 16);
INSERT INTO a_pour_mot_cle VALUES (1043, 13);

INSERT INTO blague VALUES (1044, 'Le sourire du gendarme', 'Pour améliorer l’accueil du public, la brigade a demandé à tous ses gendarmes de sourire davantage pendant les contrôles.
Le gendarme Lebrun s’est entraîné tous les soirs devant son miroir.
Depuis, quand il se penche à la portière avec son immense sourire, les automobilistes sont tellement inquiets qu’ils lui tendent leurs papiers avant même qu’il ait dit bonjour.', 'non', '2008-11-28 16:35:54');
INSERT INTO a_pour_mot_cle VALUES (1044, 21);
INSERT INTO a_pour_mot_cle VALUES (1044, 4);

INSERT INTO blague VALUES (1045, 'Le doudou disparu', 'Une petite fille arrive à la gendarmerie en pleurant : elle a perdu son doudou, un lapin bleu. Toute la brigade se mobilise : on fouille le parc, la boulangerie, l’arrêt de bus.
Au bout d’une heure, le brigadier le retrouve enfin, dans la niche du chien de la brigade, qui dormait dessus.
Le chien a été interrogé. Il a gardé le silence, mais il avait l’air très coupable.', 'non', '2008-12-03 18:31:46');
INSERT INTO a_pour_mot_cle VALUES (1045, 21);
INSERT INTO a_pour_mot_cle VALUES (1045, 8);
INSERT INTO a_pour_mot_cle VALUES (1045, 1);

INSERT INTO blague VALUES (1046, 'Les formes dans les nuages', 'Allongé dans l’herbe, papa cherche des formes dans les nuages.
— Regardez, un lapin ! Et là, un château ! Et là-bas, un dragon qui crache du feu !
Moi, je n’en voyais qu’un seul, tout gris, qui ressemblait à une énorme averse.
Cinq minutes plus tard, nous courions tous vers la voiture.', 'non', '2008-12-04 18:32:44');
INSERT INTO a_pour_mot_cle VALUES (1046, 22);
INSERT INTO a_pour_mot_cle VALUES (1046, 8);

INSERT INTO blague VALUES (1047, 'Le cuisinier démissionnaire', 'Pourquoi le cuisinier a-t-il démissionné ?
Parce qu’il en avait gros sur la patate.', 'non', '2008-12-05 16:32:20');
INSERT INTO a_pour_mot_cle VALUES (1047, 4);
INSERT INTO a_pour_mot_cle VALUES (1047, 19);
INSERT INTO a_pour_mot_cle VALUES (1047, 15);

INSERT INTO blague VALUES (1048, 'Le tennisman ruiné', 'Quel est le comble pour un joueur de tennis ?
C’est de perdre toutes ses économies à cause d’un revers… de fortune.', 'non', '2008-12-05 21:25:56');
INSERT INTO a_pour_mot_cle VALUES (1048, 9);
INSERT INTO a_pour_mot_cle VALUES (1048, 6);
INSERT INTO a_pour_mot_cle VALUES (1048, 15);

INSERT INTO blague VALUES (1049, 'L’air connu', '— Écoute bien ce morceau. Tu connais cet air ?
— Évidemment ! Je le respire depuis le jour de ma naissance.', 'non', '2008-12-05 23:55:04');
INSERT INTO a_pour_mot_cle VALUES (1049, 14);
INSERT INTO a_pour_mot_cle VALUES (1049, 15);

INSERT INTO blague VALUES (1050, 'Toto vide la mer', 'À la plage, Toto passe tout l’après-midi à remplir son seau au bord de l’eau et à le vider dans un grand trou derrière sa serviette.
Vers six heures, il court vers sa mère, tout fier :
— Maman, regarde ! La mer a baissé de cent mètres. Et j’ai fait tout ça avec un seul seau !', 'non', '2008-12-06 08:00:08');
INSERT INTO a_pour_mot_cle VALUES (1050, 2);
INSERT INTO a_pour_mot_cle VALUES (1050, 22);
INSERT INTO a_pour_mot_cle VALUES (1050, 13);

INSERT INTO blague VALUES (1051, 'La chanson du cuisinier', '— Ici, monsieur, absolument tout est fait maison.
— Même la musique ?
— Même la musique. Vous entendez cette voix qui chante faux dans la cuisine ? C’est notre chef.
— Ah ! Et ses plats sont meilleurs que ses chansons ?
— Heureusement pour nous, monsieur.', 'non', '2008-12-06 16:11:52');
INSERT INTO a_pour_mot_cle VALUES (1051, 11);
INSERT INTO a_pour_mot_cle VALUES (1051, 14);

INSERT INTO blague VALUES (1052, 'Le fils aux six cordes', 'Monsieur et Madame Tare ont un fils qui gratte six cordes du matin au soir, assis sur le bord de son lit. Comment s’appelle-t-il ?
Guy. Guy Tare.', 'non', '2008-12-09 19:09:26');
INSERT INTO a_pour_mot_cle VALUES (1052, 10);
INSERT INTO a_pour_mot_cle VALUES (1052, 14);

INSERT INTO blague VALUES (1053, 'Le dessert du professeur d’histoire', 'Quel est le fruit préféré des professeurs d’histoire ?
Les dattes, bien sûr.', 'non', '2008-12-10 08:03:22');
INSERT INTO a_pour_mot_cle VALUES (1053, 7);
INSERT INTO a_pour_mot_cle VALUES (1053, 6);
INSERT INTO a_pour_mot_cle VALUES (1053, 15);

INSERT INTO blague VALUES (1054, 'Les arbres branchés', 'Pourquoi les arbres sont-ils toujours au courant de la dernière mode ?
Parce qu’ils sont très, très branchés.', 'non', '2008-12-12 14:32:14');
INSERT INTO a_pour_mot_cle VALUES (1054, 6);
INSERT INTO a_pour_mot_cle VALUES (1054, 22);

INSERT INTO blague VALUES (1055, 'Les nouvelles vont vite', '— Dans cet immeuble, qui est au courant de tout ce qui se passe ?
— La gardienne.
— Et après elle ?
— Tout le monde. Environ dix minutes plus tard.', 'non', '2008-12-14 08:41:58');
INSERT INTO a_pour_mot_cle VALUES (1055, 16);

INSERT INTO blague VALUES (1056, 'Les amis du cactus', 'Le cactus a énormément d’amis. Ils l’invitent à toutes les fêtes, lui envoient des cartes postales, lui font de grands signes de la main…
De loin. Toujours de loin.', 'non', '2008-12-18 20:40:33');
INSERT INTO a_pour_mot_cle VALUES (1056, 22);
INSERT INTO a_pour_mot_cle VALUES (1056, 12);

INSERT INTO blague VALUES (1057, 'Les escargots en grève', 'Pourquoi les escargots ne font-ils jamais grève ?
Parce que personne ne remarquerait qu’ils ont ralenti.', 'non', '2008-12-19 12:17:06');
INSERT INTO a_pour_mot_cle VALUES (1057, 4);
INSERT INTO a_pour_mot_cle VALUES (1057, 1);
INSERT INTO a_pour_mot_cle VALUES (1057, 6);

INSERT INTO blague VALUES (1058, 'La mouche qui fait des longueurs', '— Monsieur ! Il y a une mouche qui nage dans mon potage !
— Ne vous inquiétez pas, le maître-nageur passe toutes les dix minutes.
— Et s’il est en retard ?
— Alors elle fera quelques longueurs de plus. Elle s’entraîne pour les championnats.', 'non', '2008-12-19 20:20:34');
INSERT INTO a_pour_mot_cle VALUES (1058, 11);
INSERT INTO a_pour_mot_cle VALUES (1058, 1);

INSERT INTO blague VALUES (1059, 'Le coquillage de mamie', 'Mamie m’a dit qu’en collant un coquillage contre son oreille, on entend la mer.
J’ai essayé tout l’après-midi. J’ai surtout entendu mon petit frère qui criait : « Rends-le-moi, c’est le mien ! »', 'non', '2008-12-20 07:17:09');
INSERT INTO a_pour_mot_cle VALUES (1059, 22);
INSERT INTO a_pour_mot_cle VALUES (1059, 8);
INSERT INTO a_pour_mot_cle VALUES (1059, 13);

INSERT INTO blague VALUES (1060, 'Les chimistes jamais bloqués', 'Pourquoi les chimistes ne restent-ils jamais bloqués devant un problème ?
Parce qu’ils ont toujours une solution dans le placard.', 'non', '2008-12-21 10:57:27');
INSERT INTO a_pour_mot_cle VALUES (1060, 18);
INSERT INTO a_pour_mot_cle VALUES (1060, 6);
INSERT INTO a_pour_mot_cle VALUES (1060, 15);

INSERT INTO blague VALUES (1061, 'Le roi des animaux et les poubelles', 'Le lion rentre dans sa tanière en bombant le torse :
— Qui est le roi des animaux ?
— C’est toi, mon chéri, répond la lionne sans lever les yeux de son journal. Et maintenant, le roi va descendre les poubelles.', 'non', '2008-12-22 11:23:40');
INSERT INTO a_pour_mot_cle VALUES (1061, 1);
INSERT INTO a_pour_mot_cle VALUES (1061, 8);

INSERT INTO blague VALUES (1062, 'Le bronzage de la semaine', '— Alors, tu as bien bronzé pendant tes vacances ?
— Non, ça, c’est de la rouille. Il a plu toute la semaine.', 'non', '2008-12-22 14:26:08');
INSERT INTO a_pour_mot_cle VALUES (1062, 13);
INSERT INTO a_pour_mot_cle VALUES (1062, 22);

INSERT INTO blague VALUES (1063, 'L’ordinateur enrhumé', 'Pourquoi l’ordinateur de papa a-t-il attrapé froid ?
Parce qu’il a laissé toutes ses fenêtres ouvertes pendant la nuit.', 'non', '2008-12-23 08:19:20');
INSERT INTO a_pour_mot_cle VALUES (1063, 5);
INSERT INTO a_pour_mot_cle VALUES (1063, 6);
INSERT INTO a_pour_mot_cle VALUES (1063, 15);

INSERT INTO blague VALUES (1064, 'Monsieur et Madame Lanche', 'Monsieur et Madame Lanche ont une fille qui dévale les pistes de ski à toute allure et emporte tout sur son passage. Comment s’appelle-t-elle ?
Ava. Ava Lanche.', 'non', '2008-12-26 12:22:50');
INSERT INTO a_pour_mot_cle VALUES (1064, 10);
INSERT INTO a_pour_mot_cle VALUES (1064, 22);

INSERT INTO blague VALUES (1065, 'Les combles de l’hôpital', 'Quel est le comble pour un ophtalmologiste ? Se mettre le doigt dans l’œil.
Et pour un médecin ORL ? Ne rien vouloir entendre.
Et pour un pharmacien ? Avoir du mal à avaler la pilule.
Et pour un cardiologue ? Avoir un cœur d’artichaut.', 'non', '2008-12-26 14:03:54');
INSERT INTO a_pour_mot_cle VALUES (1065, 3);
INSERT INTO a_pour_mot_cle VALUES (1065, 6);
INSERT INTO a_pour_mot_cle VALUES (1065, 15);

INSERT INTO blague VALUES (1066, 'Mamie met à jour', 'Le réparateur a dit à mamie qu’il fallait mettre à jour son ordinateur. Depuis, tous les matins, elle l’installe sur le rebord de la fenêtre, bien au soleil, et elle le rentre à la tombée de la nuit.', 'non', '2008-12-26 23:26:55');
INSERT INTO a_pour_mot_cle VALUES (1066, 5);
INSERT INTO a_pour_mot_cle VALUES (1066, 8);
INSERT INTO a_pour_mot_cle VALUES (1066, 15);

INSERT INTO blague VALUES (1067, 'L’ange du sommet', 'Pourquoi l’ange posé tout en haut du sapin a-t-il l’air si fier ?
Parce qu’il est au sommet de sa carrière.', 'non', '2008-12-27 21:19:18');
INSERT INTO a_pour_mot_cle VALUES (1067, 20);
INSERT INTO a_pour_mot_cle VALUES (1067, 6);
INSERT INTO a_pour_mot_cle VALUES (1067, 15);

INSERT INTO blague VALUES (1068, 'L’ours et le lundi', 'Après quatre mois d’hibernation, un ours sort de sa grotte en clignant des yeux. Il s’étire, renifle l’air du printemps, regarde la forêt toute verte et grogne :
— Pff… Déjà lundi ?', 'non', '2008-12-28 12:58:04');
INSERT INTO a_pour_mot_cle VALUES (1068, 1);
INSERT INTO a_pour_mot_cle VALUES (1068, 22);

INSERT INTO blague VALUES (1069, 'Le scooter de mamie', 'Mamie s’est acheté un scooter pour aller plus vite au marché.
C’est réussi : elle arrive dix minutes plus tôt qu’avant.
Elle passe ensuite une demi-heure à expliquer à tout le marché comment fonctionne son scooter.', 'non', '2008-12-29 16:58:54');
INSERT INTO a_pour_mot_cle VALUES (1069, 17);
INSERT INTO a_pour_mot_cle VALUES (1069, 8);
